// The real prompts: plain boxes with no icon and no title, the buttons asked
// for, and every way of closing a question mapped to an answer.
#include "ui/QtPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the modal message box once it is shown.
void whenBoxShown(std::function<void(QMessageBox *)> act)
{
    // The timer lives on the heap and polls every 5 ms. The ask calls block inside the box's own
    // modal loop, so the test body cannot reach the box and only a callback fired from that loop
    // can.
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // activeModalWidget is null until the box is shown, so earlier ticks do nothing and the
        // timer keeps polling.
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            // Stopping before act runs means act is called once per whenBoxShown. deleteLater is
            // used because the timer is still inside its own timeout emission.
            timer->stop();
            timer->deleteLater();
            act(box);
        }
    });
    timer->start();
}

} // namespace

TEST(QtPrompts, SaveQuestionIsAPlainYesNoCancelBox)
{
    // Each row presses one standard button and names the answer that press must give back.
    const struct { QMessageBox::StandardButton press; Prompts::Answer expected; } cases[] = {
        {QMessageBox::Yes, Prompts::Answer::Yes},
        {QMessageBox::No, Prompts::Answer::No},
        {QMessageBox::Cancel, Prompts::Answer::Cancel},
    };
    for (const auto &c : cases) {
        QtPrompts prompts;
        QString text, title;
        // The icon starts as Warning rather than NoIcon, so the NoIcon check fails if the callback
        // never ran.
        QMessageBox::Icon icon = QMessageBox::Warning;
        QMessageBox::StandardButtons buttons;
        // This has to be set up before askYesNoCancel, because that call does not return until the
        // box is closed.
        whenBoxShown([&](QMessageBox *box) {
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(c.press)->click();
        });
        // The leading blank is kept in the question so that the text check below proves it reaches
        // the box unchanged.
        EXPECT_EQ(prompts.askYesNoCancel(" Do you want to save?"), c.expected);
        EXPECT_EQ(text, " Do you want to save?");
        EXPECT_TRUE(title.isEmpty());
        EXPECT_EQ(icon, QMessageBox::NoIcon);
        EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

TEST(QtPrompts, EscapeOnTheSaveQuestionCancels)
{
    QtPrompts prompts;
    // reject() closes the box without pressing any button, and the answer for that must be Cancel.
    whenBoxShown([](QMessageBox *box) { box->reject(); });
    EXPECT_EQ(prompts.askYesNoCancel(" Do you want to save?"), Prompts::Answer::Cancel);
}

TEST(QtPrompts, MessageIsAnOkBox)
{
    QtPrompts prompts;
    QMessageBox::StandardButtons buttons;
    QString text;
    whenBoxShown([&](QMessageBox *box) {
        buttons = box->standardButtons();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // message returns nothing, so only what the box showed can be checked.
    prompts.message("Invalid Data !!!");
    EXPECT_EQ(buttons, QMessageBox::Ok);
    EXPECT_EQ(text, "Invalid Data !!!");
}

TEST(QtPrompts, YesNoQuestionAnswersNoWhenClosed)
{
    QtPrompts prompts;
    whenBoxShown([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(prompts.askYesNo("Do you really want to copy?"), Prompts::Answer::Yes);
    // A second whenBoxShown is needed because the first timer deleted itself once it had handled
    // the first box.
    whenBoxShown([](QMessageBox *box) { box->reject(); });
    EXPECT_EQ(prompts.askYesNo("Do you really want to copy?"), Prompts::Answer::No);
}
