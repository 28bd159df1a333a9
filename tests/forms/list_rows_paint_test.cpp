// The form's list rows draw their text with one text layout per row instead
// of the style's four; what they draw must stay the style's own pixels.
#include "FormTestSupport.h"

#include "forms/EventRouter.h"

#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include <gtest/gtest.h>

namespace {

const QColor kGrey(235, 235, 235);

// The rows as Qt draws them: the grey background, then the style's item.
class StyleRows final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, kGrey);
        QStyledItemDelegate::paint(painter, option, index);
    }
};

TEST(ListRowsPaint, RowsLookAsTheStyleDrawsThem)
{
    Window1 window;
    window.events().bind("List_Song_CellBackgroundPaint", [](const EventArgs &a) {
        a.painter->fillRect(0, 0, a.width, a.height, kGrey);
        return false;
    });
    window.control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
    formtest::showActive(window);
    auto *list = window.control<QListWidget>("List_Song");
    list->addItems({" SONG 01 :       SONG01", " SONG 02 : A~\u00e9Z", "", " SONG 04 : gjpqy|}!",
                    " SONG 05 : WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", // too wide: the style elides it
                    " SONG 06 : ", "x"});
    list->setCurrentRow(3, QItemSelectionModel::ClearAndSelect);
    list->item(6)->setSelected(false);

    auto grab = [&] {
        QApplication::processEvents();
        return list->viewport()->grab().toImage();
    };
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "list focused" : "list not focused");
        if (focused)
            list->setFocus();
        else
            window.control<QWidget>("TxtSongTitle")->setFocus();
        QAbstractItemDelegate *form = list->itemDelegate();
        const QImage fast = grab();
        StyleRows style;
        list->setItemDelegate(&style);
        const QImage reference = grab();
        list->setItemDelegate(form);
        ASSERT_EQ(fast.size(), reference.size());
        int differing = 0;
        for (int y = 0; y < fast.height(); ++y)
            for (int x = 0; x < fast.width(); ++x)
                differing += fast.pixel(x, y) != reference.pixel(x, y);
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(fast.pixelColor(list->visualItemRect(list->item(0)).topLeft()), kGrey);
    }
}

} // namespace
