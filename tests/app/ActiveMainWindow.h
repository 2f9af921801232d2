// A main window shown and active offscreen, for the tests that reach it as a
// keyboard and screen-reader user does: keys go to the widget that has the
// focus, as they would from a real keyboard.
#pragma once

#include "app/Unit1.h"
#include "platform/Panel.h"
#include "tests/support/Locales.h"
#include "tests/support/QtText.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace varolis {

class ActiveMainWindow : public testing::Test {
protected:
    ActiveMainWindow() : form(CommaDecimal())
    {
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename Control = TPanel>
    Control* Find(const char* name)
    {
        Control* control = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    QString Value() { return Find("Panel38")->caption(); }
    std::string Focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string();
    }

    // Presses each key in turn on whatever has the focus.
    void Keys(std::initializer_list<QKeyCombination> keys)
    {
        for (const QKeyCombination key : keys) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
        }
    }

    TForm1 form;
};

}  // namespace varolis
