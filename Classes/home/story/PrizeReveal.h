#pragma once

#include "Classes/data/Daos.h"
#include "Classes/home/HomePart.h"

/// Shows what an arena run has won, one prize after another, on the veil of the modal boxes.
class PrizeReveal : public HomePart {
public:
    using HomePart::HomePart;

    void start(const RecordList<Item>& prizes);

private:
    void reveal(ExSprite& card, const Item& prize, int wins);
};
