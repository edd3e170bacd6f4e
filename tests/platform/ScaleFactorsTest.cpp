#include "platform/ScaleFactors.h"

#include <QtTest>

class ScaleFactorsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeFactors_data();
    void wholeFactors();
};

void ScaleFactorsTest::wholeFactors_data()
{
    QTest::addColumn<QByteArray>("factors");
    QTest::addColumn<QByteArray>("whole");
    QTest::newRow("rounded down") << QByteArray("1.4") << QByteArray("1");
    QTest::newRow("rounded up") << QByteArray("1.6") << QByteArray("2");
    QTest::newRow("half way up") << QByteArray("1.5") << QByteArray("2");
    QTest::newRow("whole") << QByteArray("2") << QByteArray("2");
    QTest::newRow("below one") << QByteArray("0.4") << QByteArray("1");
    QTest::newRow("beyond any whole number's range")
        << QByteArray("1e20") << QByteArray("100000000000000000000");
    QTest::newRow("one per screen") << QByteArray("1.25;2.75") << QByteArray("1;3");
    QTest::newRow("by screen name") << QByteArray("DP-1=1.5;HDMI-1=1") << QByteArray("DP-1=2;HDMI-1=1");
    QTest::newRow("not a number") << QByteArray("big;1.6") << QByteArray("big;2");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void ScaleFactorsTest::wholeFactors()
{
    QFETCH(QByteArray, factors);
    QFETCH(QByteArray, whole);
    QCOMPARE(WholeScaleFactors(factors), whole);
}

QTEST_GUILESS_MAIN(ScaleFactorsTest)
#include "ScaleFactorsTest.moc"
