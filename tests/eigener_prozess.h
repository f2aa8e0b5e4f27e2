#pragma once
// Runs the test that runs now once more, in a process of its own with these
// variables added to its environment: Qt takes its platform and scale factor
// at start only.

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

inline void ImEigenenProzess(std::initializer_list<std::pair<QString, QString>> variablen)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, wert] : variablen)
        umgebung.insert(name, wert);
    prozess.setProcessEnvironment(umgebung);
    prozess.setProcessChannelMode(QProcess::MergedChannels);
    prozess.start(QCoreApplication::applicationFilePath(),
                  {QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())});
    ASSERT_TRUE(prozess.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(prozess.readAll());
    EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(prozess.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test.")) << ausgabe.toStdString();
}
