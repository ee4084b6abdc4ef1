#pragma once
// Correlations of the standard-penetration blow count with the friction angle of sand, used when
// a sand layer gives a blow count but no friction angle.

namespace engine {

// Friction angle (degrees) for blow count n > 0, blended by `blend` between three angle tables:
// up to 20 the first table moves toward the second, from 20 to 40 the second toward the third,
// from 40 on the third alone. Blow counts beyond a branch's last table value give 50 degrees.
// Below a blow count of 10, where the third table has no value, a blend of 40 or more takes the
// same angles as a blend just under 40 (30 degrees up to 6 blows, then half a degree per blow).
float BlowCountToFrictionAngle(float blowCount, float blend);

// A second correlation on five blow counts (3, 4, 10, 30, 60), blending an upper angle set
// (blend 0 and below) toward a lower one (blend 40 and above); flat beyond the end counts.
float BlowCountToFrictionAngleAlt(float blowCount, float blend);

}  // namespace engine
