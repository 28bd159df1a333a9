// Selectors of one list kind show one list between them; each must still
// behave as a selector of its own.
#include "AppFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

struct SharedValueListTest : AppFixture {};

// Three selectors of the "0".."127", "OFF" kind, on two pages.
constexpr const char *kSameKind[] = {"Pc1Msb_CmbBox", "Pc8Lsb_CmbBox", "CcL1Num_CmbBox"};

} // namespace

TEST_F(SharedValueListTest, EachSelectorKeepsItsOwnRowAndText)
{
    build();
    QComboBox *a = control<QComboBox>(kSameKind[0]);
    QComboBox *b = control<QComboBox>(kSameKind[1]);
    QComboBox *c = control<QComboBox>(kSameKind[2]);
    const int bBefore = b->currentIndex();
    const QString cBefore = c->currentText();

    a->setCurrentIndex(128);
    EXPECT_EQ(a->currentText(), "OFF");
    EXPECT_EQ(b->currentIndex(), bBefore);
    EXPECT_EQ(c->currentText(), cBefore);

    // The user types into one of them: the others keep their texts.
    a->setFocus();
    a->lineEdit()->selectAll();
    QTest::keyClicks(a->lineEdit(), "12");
    EXPECT_EQ(a->lineEdit()->text(), "12");
    EXPECT_EQ(b->currentIndex(), bBefore);
    EXPECT_EQ(c->currentText(), cBefore);
}

TEST_F(SharedValueListTest, RowsAddedToOneSelectorNeverReachAnother)
{
    build();
    QComboBox *a = control<QComboBox>(kSameKind[0]);
    QComboBox *b = control<QComboBox>(kSameKind[1]);
    ASSERT_EQ(b->count(), 129);
    a->addItem(QStringLiteral("EXTRA"));
    a->insertItem(0, QStringLiteral("FIRST"));
    EXPECT_EQ(b->count(), 129);
    EXPECT_EQ(b->itemText(0), "0");
    EXPECT_EQ(b->findText(QStringLiteral("EXTRA")), -1);
}
