#pragma once
// The engine's banner on the console (standard error), where a user running it by hand sees it.

namespace engine {

void WriteConsoleBanner();

}  // namespace engine
