/*
 * Groups inserted cells by junction type. The sets share ownership of their cells, and neither the
 * list of sets nor a set's list of cells exists until something is added; an absent list reads as
 * nullopt.
 */
#include "run/stCell.h"

std::shared_ptr<stCell> stCell::CellSet::AddCellToSet(const std::shared_ptr<stCell>& cell) {
    if (!m_Cells) {
        m_Cells.emplace();
    }
    m_Cells->push_back(cell);
    return cell;
}

std::optional<std::vector<std::shared_ptr<stCell>>> stCell::CellSet::Cells() const {
    return m_Cells;
}

void stCell::CellSet::Release() {
    if (!m_Cells) {
        return;
    }
    for (const auto& cell : *m_Cells) {
        cell->Release();
    }
    m_Cells.reset();
}

std::shared_ptr<stCell::CellSet> stCell::CreateNewInsertionSet(CellSetType type) {
    if (!CellSets) {
        CellSets.emplace();
    }
    auto set = std::make_shared<CellSet>();
    set->Type = type;
    CellSets->push_back(set);
    return set;
}

std::optional<std::vector<std::shared_ptr<stCell>>> stCell::GetInsertionCellSet() const {
    if (m_InsertionCellSetType == CellSetType::NONE || !CellSets) {
        return std::nullopt;
    }
    // The first set of the chosen type wins, and it may itself have no list yet.
    for (const auto& set : *CellSets) {
        if (set->Type == m_InsertionCellSetType) {
            return set->Cells();
        }
    }
    return std::nullopt;
}

void stCell::DetermineInsertionSetCellLink() {
    // The walk over the sets links nothing: insertion sets are never made by the stream.
}

void stCell::CleanUpCellSets() {
    if (!CellSets) {
        return;
    }
    for (const auto& set : *CellSets) {
        // The chosen type's set is not released: its cells only lose this owner. With
        // JUNCTION_LEFT chosen, the cells of a JUNCTION_RIGHT set are released.
        if (set->Type != m_InsertionCellSetType) {
            set->Release();
        }
    }
    CellSets.reset();
}
