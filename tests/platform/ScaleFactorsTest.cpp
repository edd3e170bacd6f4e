/*
 * Checks the whole-number scale ratios worked out from a factor, from a screen's size and from a
 * text listing factors. Each table pairs an input with the result expected, and the test of the
 * same name makes a single call per row. Factors are rounded to the nearest whole number, screen
 * ratios are rounded down so that the window fits, and both stay between 1 and a largest ratio.
 */
#include "platform/ScaleFactors.h"

#include <QtTest>

#include <limits>

class ScaleFactorsTest : public QObject {
    Q_OBJECT

private slots:
    void wholeRatio_data();
    void wholeRatio();
    void fittingRatio_data();
    void fittingRatio();
    void wholeFactors_data();
    void wholeFactors();
};

void ScaleFactorsTest::wholeRatio_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("ratio");
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    QTest::newRow("rounded down") << 2.4 << 2;
    QTest::newRow("half way up") << 1.5 << 2;
    QTest::newRow("the largest") << 6.0 << 6;
    QTest::newRow("rounded to the largest") << 6.4 << 6;
    QTest::newRow("beyond the largest") << 6.6 << 6;
    QTest::newRow("huge") << 1e9 << 6;
    // Converting a double outside the range of `int` is undefined in C++, so the limit has to
    // apply before the conversion, not after.
    QTest::newRow("beyond any whole number's range") << 1e300 << 6;
    QTest::newRow("infinite") << kInfinity << 6;
    QTest::newRow("below one") << 0.4 << 1;
    QTest::newRow("zero") << 0.0 << 1;
    QTest::newRow("negative") << -3.0 << 1;
    QTest::newRow("negative infinity") << -kInfinity << 1;
    // Comparisons with NaN are false, so a plain clamp can let it through; 1 is the answer
    // required.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 1;
}

void ScaleFactorsTest::wholeRatio()
{
    QFETCH(double, factor);
    QFETCH(int, ratio);
    QCOMPARE(WholeRatio(factor, 6), ratio);
}

void ScaleFactorsTest::fittingRatio_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("ratio");
    QTest::newRow("the window's own size") << QSize(764, 693) << 1;
    QTest::newRow("smaller than the window") << QSize(640, 480) << 1;
    QTest::newRow("no screen") << QSize(0, 0) << 1;
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 1;
    QTest::newRow("twice, to the pixel") << QSize(1528, 1386) << 2;
    // One missing row of pixels is enough to fall back to 1: twice 693 is 1386.
    QTest::newRow("a pixel short of twice") << QSize(1528, 1385) << 1;
    // The width would allow 3 (2560 / 764 is about 3.35), but 2048 / 693 is about 2.96, which
    // gives 2 and is not rounded up to 3.
    QTest::newRow("2560 x 2048: the height decides") << QSize(2560, 2048) << 2;
    QTest::newRow("7680 x 4320") << QSize(7680, 4320) << 6;
    // 32767 / 764 is about 42.9, so the width limits the ratio to 42, the value of the constant.
    QTest::newRow("the largest X screen") << QSize(32767, 32767) << kLargestScaleRatio;
}

void ScaleFactorsTest::fittingRatio()
{
    QFETCH(QSize, screen);
    QFETCH(int, ratio);
    QCOMPARE(FittingRatio(screen, QSize(764, 693)), ratio);
}

void ScaleFactorsTest::wholeFactors_data()
{
    QTest::addColumn<QByteArray>("factors");
    QTest::addColumn<QByteArray>("whole");
    QTest::newRow("rounded down") << QByteArray("1.4") << QByteArray("1");
    QTest::newRow("rounded up") << QByteArray("1.6") << QByteArray("2");
    QTest::newRow("half way up") << QByteArray("1.5") << QByteArray("2");
    QTest::newRow("whole") << QByteArray("2") << QByteArray("2");
    QTest::newRow("below one") << QByteArray("0.4") << QByteArray("1");
    QTest::newRow("zero") << QByteArray("0") << QByteArray("1");
    QTest::newRow("negative") << QByteArray("-2") << QByteArray("1");
    QTest::newRow("huge") << QByteArray("1e9") << QByteArray::number(kLargestScaleRatio);
    QTest::newRow("beyond any whole number's range")
        << QByteArray("1e20") << QByteArray::number(kLargestScaleRatio);
    QTest::newRow("infinite") << QByteArray("inf") << QByteArray::number(kLargestScaleRatio);
    QTest::newRow("not a number") << QByteArray("nan") << QByteArray("1");
    // Each entry is rounded by itself: 1.25 gives 1, 2.75 gives 3, and 100 is held at the limit.
    // The 42 is written out here, so this row has to follow any change of `kLargestScaleRatio`.
    QTest::newRow("one per screen") << QByteArray("1.25;2.75;100") << QByteArray("1;3;42");
    // The screen name and its equals sign are kept; only the number after them is rounded.
    QTest::newRow("by screen name") << QByteArray("DP-1=1.5;HDMI-1=1") << QByteArray("DP-1=2;HDMI-1=1");
    // "big" cannot be read as a number and passes through unchanged, whereas "nan" above becomes
    // 1. The entry after it is still rounded.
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
