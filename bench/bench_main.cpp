// Benchmarks run inside a QApplication, offscreen unless a platform is chosen.
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// The offscreen platform warns at every window shown; the figures stay readable.
QtMessageHandler vorigerHandler = nullptr;
void OhneGrössenhinweise(QtMsgType typ, const QMessageLogContext& ort, const QString& text)
{
    if (!text.contains(QStringLiteral("propagateSizeHints")) && vorigerHandler)
        vorigerHandler(typ, ort, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorigerHandler = qInstallMessageHandler(OhneGrössenhinweise);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
