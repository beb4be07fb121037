#include "toolkit/twips.h"

#include <QTest>

class TestToolkit : public QObject {
    Q_OBJECT
private slots:
    void twipsToPixels();
};

void TestToolkit::twipsToPixels()
{
    QCOMPARE(toolkit::toPixels(15), 1.0);
}

QTEST_MAIN(TestToolkit)
#include "tst_toolkit.moc"
