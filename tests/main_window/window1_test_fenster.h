#pragma once
// A main window for the frame's tests that counts its calculations instead
// of running a solver.

#include "main_window/window1.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class App;

class ZählendesFenster : public Window1 {
public:
    int berechnet = 0;
    void Berechne() override { ++berechnet; }

    // The cross-check's answer, and how often it was asked.
    bool prüfungGelingt = true;
    int geprüft = 0;
    bool ValidiereAlleFormeln() override
    {
        ++geprüft;
        return prüfungGelingt;
    }
};

// The application object with its menu handlers, made on first use.
App& Anwendung();

// Shows the window and waits until it is active, so that shortcuts reach it.
std::unique_ptr<ZählendesFenster> ÖffneFenster();

// A fixture with the real main window, shown and active, its solvers and all.
class OffenesWindow1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<Window1>();
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    std::unique_ptr<Window1> w;
};
