#pragma once
// Test helper: the main window's rows from all five form units, in design
// order, and a lookup by control name.

#include "forms/ControlRow.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace formtest {

inline const std::vector<forms::ControlRow> &allRows()
{
    static const std::vector<forms::ControlRow> rows = [] {
        std::vector<forms::ControlRow> v;
        for (auto part : {forms::presetPageRows(), forms::globalPageRows(), forms::songSetPageRows(),
                          forms::routingPanelRows(), forms::topStripRows()})
            v.insert(v.end(), part.begin(), part.end());
        return v;
    }();
    return rows;
}

// The row of that control, or nullptr.
inline const forms::ControlRow *rowOf(const std::string &name)
{
    static const std::unordered_map<std::string, const forms::ControlRow *> byName = [] {
        std::unordered_map<std::string, const forms::ControlRow *> m;
        for (const auto &r : allRows())
            m.emplace(r.name, &r);
        return m;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

struct Rect {
    int left, top, width, height;
};

// Checks a row's box in window content coordinates.
inline void expectBox(const forms::ControlRow *row, Rect r)
{
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->left, r.left) << row->name;
    EXPECT_EQ(row->top, r.top) << row->name;
    EXPECT_EQ(row->width, r.width) << row->name;
    EXPECT_EQ(row->height, r.height) << row->name;
}

} // namespace formtest
