/*
 * Picks the sentence for the direction that lacks room and fills its placeholders in order: near
 * margin, far margin, paper length, least room.
 */
#include "no_room_text.h"

QString NoRoomText(bool across, const TNoRoomLengths& lengths)
{
    const QString text =
        across ? QStringLiteral("The left and right margins, %1 and %2, leave no room for the graph on paper %3 wide: "
                                "it needs at least %4 between them.")
               : QStringLiteral("The top and bottom margins, %1 and %2, leave no room for the graph on paper %3 high: "
                                "it needs at least %4 between them.");
    return text.arg(lengths.Near, lengths.Far, lengths.Paper, lengths.Least);
}
