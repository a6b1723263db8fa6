#pragma once

#include "engine/ui/lists.h"

namespace chirpo {

/// Keeps its node's children in rows from the top of its widget, each row centred.
class GridLayout : public Component {
public:
    int Columns = 3;
    Vec2 Pitch{120, 120};
    /// The space above the first row.
    int TopInset = 0;

private:
    void OnLateFrame() override {
        const int count = Self().ChildCount();
        const float firstRow = (Self().Need<Widget>().Size.y - Pitch.y) / 2 - static_cast<float>(TopInset);
        for (int i = 0; i < count; ++i) {
            const Vec2 cell = GridCell(i, count, Columns, Pitch);
            Self().ChildAt(i).SetLocalPosition({cell.x, cell.y - GridCell(0, count, Columns, Pitch).y + firstRow, 0});
        }
    }
};

} // namespace chirpo
