// The SQL text box over a script of 64,000 characters: the whole-text
// colouring pass, one keystroke that opens a block comment at the start
// (the script holds no "*/", so every later line is coloured again), and one
// ordinary edit with its undo point (a copy of the whole text).

#include "ctlSQLTextBox.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

QString Script64k()
{
    const QString line = QStringLiteral(
        "SELECT o.OrderID, c.[Company Name], 'it''s' AS n -- note\r\n"
        "FROM dbo.Orders o INNER JOIN Customers c ON c.ID = o.CustomerID\r\n");
    QString script;
    while (script.size() + line.size() <= 64000)
        script += line;
    return script;
}

void BM_SQLTextBoxWholeTextPass(benchmark::State& state)
{
    ctlSQLTextBox box;
    const QString script = Script64k();
    for (auto _ : state)
        box.setText(script);
    state.SetBytesProcessed(state.iterations() * script.size() * 2);
}
BENCHMARK(BM_SQLTextBoxWholeTextPass)->Unit(benchmark::kMillisecond);

void BM_SQLTextBoxOpenBlockCommentAtStart(benchmark::State& state)
{
    ctlSQLTextBox box;
    box.setText(Script64k());
    for (auto _ : state) {
        box.setSelStart(0);
        box.setSelText(QStringLiteral("/*"));   // every later line turns into comment
        state.PauseTiming();
        box.setSelStart(0);
        box.setSelLength(2);
        box.setSelText(QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SQLTextBoxOpenBlockCommentAtStart)->Unit(benchmark::kMillisecond);

void BM_SQLTextBoxEditWithUndoPoint(benchmark::State& state)
{
    ctlSQLTextBox box;
    box.setText(Script64k());
    box.setSelStart(32000);
    for (auto _ : state)
        box.setSelText(QStringLiteral("x"));
}
BENCHMARK(BM_SQLTextBoxEditWithUndoPoint)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
