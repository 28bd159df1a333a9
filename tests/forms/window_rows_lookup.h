#pragma once
// Test helper: the main window's rows looked up by control name.

#include "forms/FormBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace formtest {

// The row of that control, or nullptr.
inline const forms::ControlRow *rowOf(const std::string &name)
{
    static const std::unordered_map<std::string, const forms::ControlRow *> byName = [] {
        std::unordered_map<std::string, const forms::ControlRow *> m;
        for (const auto &r : forms::mainWindowRows())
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
