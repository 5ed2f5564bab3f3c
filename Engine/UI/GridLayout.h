// Lays the active child elements out in a grid of equal cells, in child order, row by row from
// the upper left corner of the element's rectangle. The number of columns follows from the width
// (Flexible) or is fixed, directly or through a fixed number of rows. The user-interface system
// lays grids out every frame; Layout() does it at once.
#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "Engine/Assets/FieldList.h"
#include "Engine/Core/Component.h"

namespace engine {

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayout final : public Component {
public:
    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { cellSize_ = size; }
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { spacing_ = spacing; }
    void SetConstraint(GridConstraint constraint, int count);
    // The number of columns for `cells` cells.
    int ColumnCount(int cells) const;

    void Layout();

    static void Fields(FieldList<GridLayout>& f);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    glm::vec4 padding_{0.f};  // left, right, top, bottom
    glm::vec2 cellSize_{100.f, 100.f};
    glm::vec2 spacing_{0.f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

namespace detail {
// Every enabled grid, in the order enabled (parents before the children they contain, usually).
void LayoutAllGrids();
}  // namespace detail

}  // namespace engine
