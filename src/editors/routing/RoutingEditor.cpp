#include "editors/routing/RoutingEditor.h"

#include "data/Module1.h"
#include "forms/Canvas.h"
#include "forms/ControlArrays.h"
#include "forms/EventRouter.h"
#include "forms/ListRows.h"
#include "forms/Window1.h"
#include "ui/Prompts.h"

#include <QListWidget>
#include <QPushButton>

RoutingEditor::RoutingEditor(Window1 &window, varlox::Module1 &module, const ControlArrays &arrays,
                             Prompts &prompts, QObject *parent)
    : QObject(parent),
      m_module(module),
      m_arrays(arrays),
      m_prompts(prompts),
      m_window(window),
      m_listPreset(window.control<QListWidget>("List_Preset"))
{
    bindHandlers();
}

// The order cells of the two lower rows take clicks; the buttons run the
// four edits. All are bound by the controls' own names.
void RoutingEditor::bindHandlers()
{
    EventRouter &events = m_window.events();
    for (int k = 0; k < routing::kSelectableCells; ++k)
        events.bind(m_arrays.SelectLp_PicBox[k], forms::MouseDown, [this, k](const EventArgs &) {
            ChangeLpImg(k);
            return false;
        });
    const std::pair<const char *, routing::EditKind> buttons[] = {
        {"LeftShiftBtn", routing::EditKind::MoveLeft},
        {"RightShiftBtn", routing::EditKind::MoveRight},
        {"SpillOverBtn", routing::EditKind::SpillOver},
        {"MixBtn", routing::EditKind::Mix},
    };
    for (const auto &button : buttons)
        events.bindAction(m_window.control<QPushButton>(QLatin1String(button.first)), forms::Action,
                          [this, kind = button.second] { OrderChange(static_cast<int>(kind)); });
}

routing::ReturnSettings RoutingEditor::returnSettings() const
{
    return routing::returnSettings(m_module.SysExBuffer[varlox::kUtilityPacket]);
}

void RoutingEditor::displayAll()
{
    show(forms::selectedRow(m_listPreset));
}

void RoutingEditor::presetShown(int row) { show(row); }

void RoutingEditor::show(int row)
{
    if (!varlox::IsPresetPacket(row)) {
        // No preset shown: an empty panel, and nothing to select or edit.
        m_row = -1;
        m_order = routing::LoopOrder();
        paint(m_order.panel());
        return;
    }
    m_row = row;
    paint(m_order.show(m_module.SysExBuffer[row], returnSettings()));
}

void RoutingEditor::returnSettingsChanged() { paint(m_order.redraw(returnSettings())); }

void RoutingEditor::ChangeLpImg(int k)
{
    if (m_order.ChangeLpImg(k))
        paint(m_order.panel());
}

void RoutingEditor::OrderChange(int kind)
{
    if (m_row < 0) {
        m_prompts.message(QString::fromLatin1(routing::messageText(routing::Message::SelectALoop)));
        return;
    }
    const routing::Message message = m_order.OrderChange(kind, returnSettings(), m_module.SysExBuffer[m_row]);
    // The box comes first, over the panel as it stood; then the panel shows
    // the order as it now is.
    if (message != routing::Message::None)
        m_prompts.message(QString::fromLatin1(routing::messageText(message)));
    paint(m_order.panel());
}

void RoutingEditor::paint(const routing::Panel &panel)
{
    // Only the cells whose picture changes repaint, as one rectangle around
    // them: many small regions cost the group box behind the transparent
    // cells a repaint each (five times as long for a whole new order).
    QRect changed;
    auto set = [&](forms::Canvas *cell, pictures::PictureId now) {
        if (cell->setPicture(now))
            changed |= cell->geometry();
    };
    for (int n = 0; n < routing::kCells; ++n) {
        set(m_arrays.SelectLp_PicBox[n], panel.order[n]);
        set(m_arrays.SelectSg_PicBox[n], panel.connector[n]);
    }
    if (!changed.isNull())
        m_arrays.SelectLp_PicBox[0]->parentWidget()->update(changed);
}
