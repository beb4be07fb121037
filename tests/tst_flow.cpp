#include "flow/flow.h"

#include <QTest>

// Every move from screen to screen, as one table: each row starts the program afresh, brings
// it to its starting state, fires its event and compares every screen and shared value.
class TestFlow : public QObject {
    Q_OBJECT
private slots:
    void move_data();
    void move();
};

void TestFlow::move_data()
{
    QTest::addColumn<int>("row");
    QList<FlowRow> rows = allRows();
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(qPrintable(rows[i].name)) << i;
}

void TestFlow::move()
{
    QFETCH(int, row);
    const FlowRow flow = allRows().at(row);
    Program program;
    flow.arrange(program);
    if (QTest::currentTestFailed())
        return;
    Snapshot expected = snapshot(program);
    flow.expect(expected);
    flow.act(program);
    if (QTest::currentTestFailed())
        return;
    const Snapshot actual = snapshot(program);
    if (!(actual == expected))
        QFAIL(qPrintable(QStringLiteral("\n   actual: %1\n expected: %2")
                             .arg(actual.describe(), expected.describe())));
}

QTEST_MAIN(TestFlow)
#include "tst_flow.moc"
