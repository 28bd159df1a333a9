#pragma once
// The main window: its frame, its menu bar and every control of its form,
// built from the form rows in design order. Controls are reached by name;
// their events go through the window's event router to handlers bound by name.

#include "forms/Form.h"

#include <QMainWindow>
#include <QString>

#include <vector>

class Window1 : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int DesignWidth = 1150;
    static constexpr int DesignHeight = 770;

    explicit Window1(QWidget *parent = nullptr);
    ~Window1() override;

    // The control of that name as its class. Throws std::out_of_range when no
    // control has the name, std::logic_error when it is of another class.
    template <class T>
    T *control(const QString &name) const
    {
        return m_form.control<T>(name);
    }
    bool hasControl(const QString &name) const { return m_form.hasControl(name); }

    // The content area: the origin of the form's coordinates, below the menu bar.
    QWidget *content() const { return m_content; }
    EventRouter &events() { return m_form.events(); }
    // Every control with its row, in design order.
    const std::vector<forms::BuiltControl> &controls() const { return m_form.controls(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitFrame();

    forms::Form m_form;
    QWidget *m_content = nullptr;
};
