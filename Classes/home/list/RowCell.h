#pragma once

#include "Classes/home/list/ListViewItem.h"
#include "Classes/toolkit/CustomTableViewCell.h"
#include "Classes/toolkit/ExSprite.h"
#include "Classes/toolkit/Text.h"

/// What one row of a list shows. Cells come and go with the scrolling, so each owns its nodes itself rather than
/// leaving them with the resource manager until the scene ends.
class RowCell : public CustomTableViewCell {
public:
    static constexpr engine::Size size{333, 75};

    RowCell(const ListViewItem& row, ListMode mode);

    /// Lights the row up, or puts its light out. With `flash` it lights up brighter for a moment first, as a touch
    /// does.
    void setSelected(bool selected, bool flash = false);

private:
    Text* addText(engine::Vec2 position, int fontSize, const std::string& text);

    engine::Ref<ExSprite> highlight_;
};
