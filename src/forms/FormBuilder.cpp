#include "forms/FormBuilder.h"

#include "forms/Canvas.h"
#include "forms/EventRouter.h"
#include "forms/TitleField.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QtMath>
#include <QTabWidget>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

namespace forms {

namespace {

// Whether a widget's style draws the banded parts below inside the
// painter's clip. The Fusion style does (the banded painting test checks
// it); a style that set a clip of its own would draw its translucent lines
// once per band, so any other style paints as Qt does.
bool paintsInBands(const QWidget &widget)
{
    return widget.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

// Runs `draw` once per band of a few rows of `area`, clipped to the band.
// Qt's raster engine hands every blend of 96 or more spans (about rows) to
// its thread pool and waits for it; for the thin translucent lines of a tall
// frame that hand-over costs far more than the drawing itself (it was half
// of the main window's first paint). Clipped, every pixel still gets exactly
// the same drawing, from the same painter state.
template <typename Draw>
void paintInBands(QPainter &painter, const QRect &area, Draw draw)
{
    constexpr int band = 40;
    for (int top = area.top(); top <= area.bottom(); top += band) {
        painter.save();
        painter.setClipRect(QRect(area.left(), top, area.width(), std::min(band, area.bottom() + 1 - top)));
        draw();
        painter.restore();
    }
}

// A tab panel that can place its pages while still hidden, so that children
// can be mapped into a page at build time. It asks the style for the page
// area exactly as the tab widget itself does once it is shown. It paints its
// frame in bands, with the same pixels.
class TabPanel final : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

    void layOutPages()
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        const QRect contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
        auto *stack = findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (!stack)
            throw std::logic_error("tab panel without page stack");
        stack->setGeometry(contents);
        for (int i = 0; i < count(); ++i)
            widget(i)->setGeometry(stack->contentsRect());
    }

protected:
    // The tab widget's own painting, in bands (see paintInBands).
    void paintEvent(QPaintEvent *event) override
    {
        if (documentMode() || !paintsInBands(*this)) {
            QTabWidget::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &option, this);
        paintInBands(painter, event->rect(), [&] { painter.drawPrimitive(QStyle::PE_FrameTabWidget, option); });
    }
};

// A group box that paints itself in bands (see paintInBands).
class GroupBox final : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!paintsInBands(*this)) {
            QGroupBox::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        paintInBands(painter, event->rect(), [&] { painter.drawComplexControl(QStyle::CC_GroupBox, option); });
    }
};

// Draws a list row of plain text as the Fusion style draws an item view
// item (panel, then the text at the text margin, centred vertically), with
// the text laid out once. The style lays it out four times per row (three
// times to place it, once to draw it), which made a redisplay of the song
// page's lists cost milliseconds. Returns false, drawing nothing, for any
// row that is not plain: a check box, an icon, wrapped, right-to-left, being
// edited, the focused row, text that does not fit (the style elides it), or
// another style; the style then draws it.
bool drawPlainRow(QPainter *painter, const QStyleOptionViewItem &option)
{
    const QWidget *widget = option.widget;
    if (!widget || !paintsInBands(*widget) || option.features != QStyleOptionViewItem::HasDisplay
        || option.direction != Qt::LeftToRight
        || (option.state & (QStyle::State_Editing | QStyle::State_HasFocus)) || option.text.isEmpty())
        return false;
    const QStyle *style = widget->style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, widget) + 1;

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    QTextLayout layout(option.text, option.font);
    layout.setTextOption(textOption);

    // Where the style puts the text: the whole row, or, unless the row shows
    // its decoration selected, the text's own size aligned in the row.
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return false;
    }
    line.setLineWidth(std::numeric_limits<int>::max()); // no limit: its natural width
    const QSize natural(qCeil(line.naturalTextWidth()) + 2 * margin, qCeil(line.height()));
    QRect textRect = option.rect;
    if (!option.showDecorationSelected)
        textRect = QStyle::alignedRect(option.direction, option.displayAlignment, natural.boundedTo(option.rect.size()),
                                       option.rect);
    textRect.adjust(margin, 0, -margin, 0);
    line.setLineWidth(textRect.width());
    line.setPosition(QPointF(0, 0));
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more || line.naturalTextWidth() > textRect.width())
        return false;

    painter->save();
    painter->setClipRect(option.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active))
        group = QPalette::Inactive;
    painter->setPen(option.palette.color(
        group, option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect lineRect = QStyle::alignedRect(option.direction, option.displayAlignment,
                                               QSize(textRect.width(), int(line.height())), textRect);
    line.draw(painter, lineRect.topLeft());
    painter->restore();
    return true;
}

// Lets a handler paint a list row's background before the row is drawn.
class RowBackgroundDelegate final : public QStyledItemDelegate {
public:
    RowBackgroundDelegate(QListWidget *list, const EventRouter *router, QString handler)
        : QStyledItemDelegate(list), m_list(list), m_router(router), m_handler(std::move(handler))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        EventArgs args;
        args.sender = m_list;
        args.row = index.row();
        args.column = index.column();
        args.width = option.rect.width();
        args.height = option.rect.height();
        args.painter = painter;
        painter->save();
        painter->translate(option.rect.topLeft());
        painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()), Qt::IntersectClip);
        const bool paintedAll = m_router->dispatch(m_handler, args);
        painter->restore();
        QStyleOptionViewItem row(option);
        if (paintedAll) // the handler drew the whole background, highlight included
            row.state &= ~QStyle::State_Selected;
        QStyleOptionViewItem item(row);
        initStyleOption(&item, index);
        if (!drawPlainRow(painter, item))
            QStyledItemDelegate::paint(painter, row, index);
    }

private:
    QListWidget *m_list;
    const EventRouter *m_router;
    QString m_handler;
};

// A pop-up menu whose row is chosen only from its opened list: by a click,
// or with the keyboard once the list is open (arrow keys, then Return).
// Qt's combo box also steps to another row on a wheel notch, an arrow, Page,
// Home or End key, or a typed letter while it is closed, and reports that as
// a choice; here those choose nothing, so scrolling or tabbing past the
// pop-up never picks (and so locks) a row. The keys that open the list
// (Space, F4, Alt+Down) still open it.
class PopupMenu final : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (opensList(*event))
            QComboBox::keyPressEvent(event);
        else
            event->ignore();
    }

    void inputMethodEvent(QInputMethodEvent *event) override { event->ignore(); }

private:
    static bool opensList(const QKeyEvent &event)
    {
        switch (event.key()) {
        case Qt::Key_Space:
        case Qt::Key_Select: return true;
        case Qt::Key_F4: return event.modifiers() == Qt::NoModifier;
        case Qt::Key_Down: return event.modifiers().testFlag(Qt::AltModifier);
        default: return false;
        }
    }
};

// Reports every key released while a text field has the focus.
class KeyUpFilter final : public QObject {
public:
    KeyUpFilter(QLineEdit *field, const EventRouter *router, QString handler)
        : QObject(field), m_field(field), m_router(router), m_handler(std::move(handler))
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field && event->type() == QEvent::KeyRelease) {
            EventArgs args;
            args.sender = m_field;
            args.key = static_cast<QKeyEvent *>(event)->text();
            m_router->dispatch(m_handler, args);
        }
        return false;
    }

private:
    QLineEdit *m_field;
    const EventRouter *m_router;
    QString m_handler;
};

// Runs `commit` whenever the focus leaves the selector it watches.
class FocusOutFilter final : public QObject {
public:
    FocusOutFilter(QComboBox *box, std::function<void()> commit) : QObject(box), m_commit(std::move(commit)) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            m_commit();
        return false;
    }

private:
    std::function<void()> m_commit;
};

// True while a pop-up of the box's own is open: its list, or the context
// menu of its line edit.
bool ownPopupOpen(const QComboBox *box)
{
    const QWidget *popup = QApplication::activePopupWidget();
    for (const QWidget *w = popup ? popup->parentWidget() : nullptr; w; w = w->parentWidget())
        if (w == box)
            return true;
    return false;
}

const char *eventName(Event event)
{
    switch (event) {
    case TextChanged: return "TextChanged";
    case Action: return "Action";
    case KeyUp: return "KeyUp";
    case Change: return "Change";
    case DoubleClick: return "DoubleClick";
    case CellBackgroundPaint: return "CellBackgroundPaint";
    case MouseDown: return "MouseDown";
    case NoEvent: break;
    }
    throw std::logic_error("no such event");
}

// The events each kind can raise.
std::uint8_t eventsOf(Kind kind)
{
    switch (kind) {
    case Kind::ComboBox: return TextChanged;
    case Kind::CheckBox:
    case Kind::PushButton: return Action;
    case Kind::TextField: return KeyUp;
    case Kind::ListBox: return Change | DoubleClick | CellBackgroundPaint;
    case Kind::PopupMenu: return Change;
    case Kind::Canvas: return MouseDown;
    case Kind::TabPanel:
    case Kind::GroupBox:
    case Kind::Label:
    case Kind::ProgressBar: return NoEvent;
    }
    return NoEvent;
}

[[noreturn]] void malformed(const ControlRow &row, const std::string &what)
{
    throw std::logic_error("form row #" + std::to_string(row.order) + " " + row.name + ": " + what);
}

// "System" font: the platform's interface font, never italic or underlined.
// Every attribute is set explicitly so that nothing is inherited from a
// container (a group box's bold caption font would otherwise propagate).
// Text sizes are in the form's own unit, the pixel.
QFont fontFor(const ControlRow &row)
{
    const QFont system = QApplication::font();
    QFont font = system;
    font.setFamilies(system.families());
    font.setBold(row.bold);
    font.setItalic(false);
    font.setUnderline(false);
    if (row.textSize > 0)
        font.setPixelSize(row.textSize);
    else if (system.pixelSize() > 0)
        font.setPixelSize(system.pixelSize());
    else
        font.setPointSizeF(system.pointSizeF());
    return font;
}

// Holds back the font change event of the control it watches.
class FontChangeHold final : public QObject {
public:
    bool eventFilter(QObject *, QEvent *event) override { return event->type() == QEvent::FontChange; }
};

// What createControl lends to the controls it builds.
struct BuildAids {
    QCompleter placeholder; // for each selector's line edit while it is built
    FontChangeHold hold;
};

// A combo box builds its popup list (a frame, a list view and its model
// hookup) on first use, but a font change builds it at once: for the 171
// combo boxes that was half the cost of the whole form. So the font is set
// while the box is bare (no line edit, nothing measured yet) with its font
// change event held back; the popup takes the box's font when it is built.
void setBareComboBoxFont(QComboBox *box, const QFont &font, FontChangeHold &hold)
{
    box->installEventFilter(&hold);
    box->setFont(font);
    box->removeEventFilter(&hold);
}

QWidget *createControl(const ControlRow &row, BuildAids &aids)
{
    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case Kind::TabPanel: {
        auto *panel = new TabPanel;
        const QStringList captions = text.split(QLatin1Char('\n'));
        for (const QString &caption : captions)
            panel->addTab(new QWidget, caption);
        panel->tabBar()->setFont(fontFor(row));
        panel->setCurrentIndex(0);
        return panel;
    }
    case Kind::GroupBox: {
        auto *box = new GroupBox(text);
        box->setFont(fontFor(row));
        return box;
    }
    case Kind::Label: {
        auto *label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        // A caption has no events; a click on it reaches the control beneath
        // (the column labels overlap the top of their check boxes).
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setFont(fontFor(row));
        label->setWordWrap(row.multiline);
        const Qt::Alignment across = row.align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        label->setAlignment(across | (row.multiline ? Qt::AlignTop : Qt::AlignVCenter));
        if (row.textColor != 0x000000) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor::fromRgb(row.textColor));
            label->setPalette(palette);
        }
        return label;
    }
    case Kind::ComboBox: {
        // Editable, and typing is never completed from the list. A line edit
        // that already has a completer spares the combo box building its own
        // default one (half the cost of the whole form), which is then dropped.
        auto *box = new QComboBox;
        setBareComboBoxFont(box, fontFor(row), aids.hold);
        auto *edit = new QLineEdit;
        edit->setCompleter(&aids.placeholder);
        box->setLineEdit(edit);
        box->setCompleter(nullptr);
        box->setInsertPolicy(QComboBox::NoInsert); // Return never adds a row
        return box;
    }
    case Kind::CheckBox: {
        auto *box = new QCheckBox; // its caption is a separate label
        box->setFont(fontFor(row));
        return box;
    }
    case Kind::ListBox: {
        auto *list = new QListWidget;
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setDragDropMode(QAbstractItemView::NoDragDrop);
        list->setUniformItemSizes(true);
        list->setFont(fontFor(row));
        return list;
    }
    case Kind::PushButton: {
        auto *button = new QPushButton(text);
        button->setDefault(true);
        button->setFont(fontFor(row));
        return button;
    }
    case Kind::TextField: {
        auto *field = new QLineEdit;
        field->setAlignment(Qt::AlignCenter);
        limitTitleField(field); // 12 characters, not UTF-16 units as setMaxLength counts
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        field->setPalette(palette);
        field->setFont(fontFor(row));
        return field;
    }
    case Kind::PopupMenu: {
        auto *menu = new PopupMenu;
        setBareComboBoxFont(menu, fontFor(row), aids.hold);
        return menu;
    }
    case Kind::Canvas:
        return new Canvas;
    case Kind::ProgressBar: {
        auto *bar = new QProgressBar;
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false); // a label beside it shows the figure
        return bar;
    }
    }
    malformed(row, "unknown kind");
}

EventArgs fromSender(QWidget *sender)
{
    EventArgs args;
    args.sender = sender;
    return args;
}

void bindEvent(const ControlRow &row, QWidget *widget, Event event, EventRouter &events)
{
    const QString handler = handlerName(row.name, event);
    events.declare(handler);
    const EventRouter *router = &events;
    switch (event) {
    case TextChanged: {
        // A committed text: Return or leaving the field after the user has
        // edited it, or choosing a row (list, arrow keys, wheel). Text set
        // from code clears the edit's modified flag and raises neither.
        //
        // Opening the box's own list moves the focus into the list, and Qt
        // takes that as leaving the field: the edit reports its text
        // finished, and the box activates the row that equals it exactly,
        // both while the list is already the active popup. That commits
        // nothing; the typed text stays in the field, still modified, for
        // the next Return or focus change. As the edit reports a text
        // finished on leaving only once per edit, and opening the list used
        // that up, leaving the box is watched here as well. A row chosen
        // from the list is reported after the list has closed.
        auto *box = static_cast<QComboBox *>(widget);
        QLineEdit *edit = box->lineEdit();
        const auto commitTyped = [=] {
            if (!edit->isModified() || ownPopupOpen(box))
                return;
            edit->setModified(false);
            router->dispatch(handler, fromSender(box));
        };
        QObject::connect(edit, &QLineEdit::editingFinished, box, commitTyped);
        box->installEventFilter(new FocusOutFilter(box, commitTyped));
        QObject::connect(box, &QComboBox::activated, box, [=] {
            if (ownPopupOpen(box))
                return;
            edit->setModified(false); // the choice is this commit
            router->dispatch(handler, fromSender(box));
        });
        return;
    }
    case Action:
        QObject::connect(static_cast<QAbstractButton *>(widget), &QAbstractButton::clicked, widget,
                         [=] { router->dispatch(handler, fromSender(widget)); });
        return;
    case KeyUp: {
        auto *field = static_cast<QLineEdit *>(widget);
        field->installEventFilter(new KeyUpFilter(field, router, handler));
        // Pasted and dropped text reaches the handler as well.
        QObject::connect(field, &QLineEdit::textEdited, field,
                         [=] { router->dispatch(handler, fromSender(field)); });
        return;
    }
    case Change:
        if (row.kind == Kind::ListBox) {
            auto *list = static_cast<QListWidget *>(widget);
            QObject::connect(list, &QListWidget::itemSelectionChanged, list,
                             [=] { router->dispatch(handler, fromSender(list)); });
        } else {
            // The user's choice of a row; rows set from code raise nothing.
            auto *menu = static_cast<QComboBox *>(widget);
            QObject::connect(menu, &QComboBox::activated, menu,
                             [=] { router->dispatch(handler, fromSender(menu)); });
        }
        return;
    case DoubleClick: {
        auto *list = static_cast<QListWidget *>(widget);
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [=] { router->dispatch(handler, fromSender(list)); });
        return;
    }
    case CellBackgroundPaint: {
        auto *list = static_cast<QListWidget *>(widget);
        list->setItemDelegate(new RowBackgroundDelegate(list, router, handler));
        return;
    }
    case MouseDown: {
        auto *canvas = static_cast<Canvas *>(widget);
        canvas->setMouseDownHandler([=](int x, int y) {
            EventArgs args;
            args.sender = canvas;
            args.x = x;
            args.y = y;
            return router->dispatch(handler, args);
        });
        return;
    }
    case NoEvent:
        return;
    }
}

struct Placed {
    QWidget *widget;
    Kind kind;
    int tabIndex;
};

// Appends the focusable controls of one container in tab index order; a
// container's own controls form one block at the container's place.
void collectFocusOrder(QWidget *container, const QHash<QWidget *, std::vector<Placed>> &children,
                       std::vector<QWidget *> &order)
{
    const auto it = children.constFind(container);
    if (it == children.constEnd())
        return;
    std::vector<Placed> sorted = *it;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Placed &a, const Placed &b) { return a.tabIndex < b.tabIndex; });
    for (const Placed &child : sorted) {
        if (child.kind == Kind::GroupBox) {
            collectFocusOrder(child.widget, children, order);
        } else if (child.kind == Kind::TabPanel) {
            order.push_back(child.widget);
            auto *panel = static_cast<QTabWidget *>(child.widget);
            for (int page = 0; page < panel->count(); ++page)
                collectFocusOrder(panel->widget(page), children, order);
        } else if (child.widget->focusPolicy() & Qt::TabFocus) {
            order.push_back(child.widget);
        }
    }
}

} // namespace

QString handlerName(const QString &control, Event event)
{
    return control + QLatin1Char('_') + QLatin1String(eventName(event));
}

QString handlerName(const char *control, Event event)
{
    return handlerName(QString::fromUtf8(control), event);
}

const std::vector<ControlRow> &mainWindowRows()
{
    static const std::vector<ControlRow> rows = [] {
        std::vector<ControlRow> all;
        for (auto unit : {presetPageRows(), globalPageRows(), songSetPageRows(), routingPanelRows(), topStripRows()})
            all.insert(all.end(), unit.begin(), unit.end());
        return all;
    }();
    return rows;
}

std::vector<BuiltControl> buildForm(QWidget *content, std::span<const ControlRow> rows, EventRouter &router)
{
    std::vector<BuiltControl> built;
    built.reserve(rows.size());
    QHash<QString, Placed> byName;
    byName.reserve(qsizetype(rows.size()));
    QHash<QWidget *, std::vector<Placed>> children; // per parent widget
    BuildAids aids;

    for (const ControlRow &row : rows) {
        const QString name = QString::fromUtf8(row.name);
        if (byName.contains(name))
            malformed(row, "duplicate name");
        if (row.events & ~eventsOf(row.kind))
            malformed(row, "event its kind cannot raise");

        QWidget *parent = content;
        if (row.container) {
            const auto it = byName.constFind(QString::fromUtf8(row.container));
            if (it == byName.constEnd())
                malformed(row, std::string("container not built before it: ") + row.container);
            if (it->kind == Kind::TabPanel) {
                auto *panel = static_cast<QTabWidget *>(it->widget);
                if (row.page < 1 || row.page > panel->count())
                    malformed(row, "no such page");
                parent = panel->widget(row.page - 1);
            } else if (it->kind == Kind::GroupBox) {
                parent = it->widget;
            } else {
                malformed(row, std::string("not a container: ") + row.container);
            }
        }

        QWidget *widget = createControl(row, aids);
        widget->setObjectName(name);
        widget->setParent(parent);
        const QPoint origin = parent->mapTo(content, QPoint(0, 0));
        widget->setGeometry(row.left - origin.x(), row.top - origin.y(), row.width, row.height);
        if (row.kind == Kind::TabPanel)
            static_cast<TabPanel *>(widget)->layOutPages();

        const Placed placed{widget, row.kind, row.tabIndex};
        byName.insert(name, placed);
        children[parent].push_back(placed);
        built.push_back({row, widget});

        for (std::uint8_t bit = 1; bit != 0 && bit <= MouseDown; bit <<= 1) {
            if (row.events & bit)
                bindEvent(row, widget, static_cast<Event>(bit), router);
        }
    }

    std::vector<QWidget *> focusOrder;
    collectFocusOrder(content, children, focusOrder);
    for (std::size_t i = 1; i < focusOrder.size(); ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);
    return built;
}

} // namespace forms
