#pragma once
// References to families of like controls of the main window, reached by
// index. Each index order is a contract with the editors: an index stands for
// a record field, a table row, a global MIDI target, a utility setting or a
// grid cell, as noted per array. The arrays never own what they point at; the
// main window owns its controls for the whole run.
//
// Built once, right after the main window's controls, before any editor
// exists; unchanged afterwards.

#include <array>

class QCheckBox;
class QComboBox;
class Window1;
namespace forms { class Canvas; }

struct ControlArrays {
    // Assigns every array from the window's controls. Throws std::logic_error
    // naming a control that is missing or of another class.
    explicit ControlArrays(const Window1 &window);

    // The combination check boxes: index 6g + k = bit k of combination byte g
    // (row IA1: L1..L6; IA2: OL, OR, F1, F2, B1, B2; IA3: C1..C5, VL).
    std::array<QCheckBox *, 18> SelectIa_ChkBox{};

    // Program changes PC1..PC8 (index = row - 1), by column.
    std::array<QComboBox *, 8> SelectPcCh_CmbBox{};
    std::array<QComboBox *, 8> SelectPcMsb_CmbBox{};
    std::array<QComboBox *, 8> SelectPcLsb_CmbBox{};
    std::array<QComboBox *, 8> SelectPcNum_CmbBox{};
    // Control changes CC1..CC8 (index = row - 1), by column.
    std::array<QComboBox *, 8> SelectCcCh_CmbBox{};
    std::array<QComboBox *, 8> SelectCcNum_CmbBox{};
    std::array<QComboBox *, 8> SelectCcVal_CmbBox{};
    // XPDL fields in preset record order: SEL, CH, #NUM, V.BEG, V.MAX, V.MIN.
    std::array<QComboBox *, 6> SelectXpdlP_CmbBox{};
    // Preset tempo: SEL, BPM.
    std::array<QComboBox *, 2> SelectBpmP_CmbBox{};

    // Global MIDI targets t in record order: L1..L6, VL, OL, OR, F1, F2, B1,
    // B2, C1..C5, Xpdl, MT; by column CH, #NUM, V.ON, V.OFF.
    std::array<QComboBox *, 20> SelectGCcCh_CmbBox{};
    std::array<QComboBox *, 20> SelectGCcNum_CmbBox{};
    std::array<QComboBox *, 20> SelectGCcVOn_CmbBox{};
    std::array<QComboBox *, 20> SelectGCcVOff_CmbBox{};
    // Utility selectors by utility record byte 0..18.
    std::array<QComboBox *, 19> SelectUtilMenu_CmbBox{};

    // Routing panel cells, index 9 * row + column (row 0 the bottom row).
    std::array<forms::Canvas *, 27> SelectLp_PicBox{}; // order cells OrderCCRR_PB
    std::array<forms::Canvas *, 27> SelectSg_PicBox{}; // connector cells SignalCCRR_PB

    // The program-change selector of row i, column f (CH, #NUM, MSB, LSB).
    QComboBox *pcSelector(int i, int f) const;
    // The control-change selector of row i, column f (CH, #NUM, VALUE).
    QComboBox *ccSelector(int i, int f) const;
    // The global MIDI selector of target t, column c (CH, #NUM, V.ON, V.OFF).
    QComboBox *globalSelector(int t, int c) const;
};
