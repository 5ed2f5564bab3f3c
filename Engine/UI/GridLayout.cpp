/*
 * Places child rectangles in a grid by rewriting their anchors, size and position. A grid is laid
 * out as soon as it is enabled, and again whenever LayoutAllGrids walks the enabled list. Layout
 * gathers the active children that have a rectangle, so skipped ones leave no gap, and derives
 * each place from the child's index and the column count.
 */
#include "Engine/UI/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/EnabledList.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

namespace engine {
void detail::LayoutAllGrids() {
    EnabledList<GridLayout>::ForEach([](GridLayout& g) { g.Layout(); });
}

void GridLayout::Fields(FieldList<GridLayout>& f) {
    f("padding", &GridLayout::padding_);
    f("cellSize", &GridLayout::cellSize_);
    f("spacing", &GridLayout::spacing_);
    f("constraint", &GridLayout::constraint_);
    f("constraintCount", &GridLayout::constraintCount_);
}

void GridLayout::Enabled() {
    EnabledList<GridLayout>::Add(*this);
    EventSystem::EnsureRunning();
    Layout();
}

void GridLayout::Disabled() { EnabledList<GridLayout>::Remove(*this); }

void GridLayout::SetConstraint(GridConstraint constraint, int count) {
    constraint_ = constraint;
    constraintCount_ = count;
}

int GridLayout::ColumnCount(int cells) const {
    const int count = std::max(1, constraintCount_);
    switch (constraint_) {
        case GridConstraint::FixedColumnCount: return count;
        // Division rounded up: 7 cells in 3 rows need 7 / 3 + 1 = 3 columns.
        case GridConstraint::FixedRowCount: return std::max(1, cells / count + (cells % count != 0));
        case GridConstraint::Flexible: break;
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = (own ? own->size().x : 0.f) - padding_.x - padding_.y;
    // A row of n cells has n - 1 gaps, so one spacing is added to the width before dividing: 350
    // wide with cells of 100 and spacing 10 gives 360 / 110, so 3 columns.
    const float step = cellSize_.x + spacing_.x;
    // Written as a negation so that NaN also ends here.
    if (!(step > 0.f)) return 1;
    // Cells far smaller than the width would make more columns than an int holds.
    const float fit = std::floor((width + spacing_.x) / step);
    constexpr float kMostColumns = static_cast<float>(std::numeric_limits<int>::max());
    return fit < kMostColumns ? std::max(1, static_cast<int>(fit)) : std::numeric_limits<int>::max();
}

void GridLayout::Layout() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> cells;
    for (const auto& child : gameObject().children())
        if (child->activeSelf())
            if (auto* r = child->GetComponent<RectTransform>()) cells.push_back(r);
    const int columns = ColumnCount(static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        RectTransform& cell = *cells[i];
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        const glm::vec2 topLeft{padding_.x + column * (cellSize_.x + spacing_.x), -(padding_.z + row * (cellSize_.y + spacing_.y))};
        // Must precede the position, which is measured from the anchors.
        cell.SetAnchors({0.f, 1.f}, {0.f, 1.f});
        cell.SetSizeDelta(cellSize_);
        // Moves from the cell's upper left corner to its pivot: a centred pivot in a 100 by 100
        // cell adds (50, -50).
        cell.SetAnchoredPosition(topLeft + glm::vec2(cell.pivot().x * cellSize_.x, -(1.f - cell.pivot().y) * cellSize_.y));
    }
}

}  // namespace engine
