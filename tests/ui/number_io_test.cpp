// SPDX-License-Identifier: MIT
// ReadInput and FormatResult: field texts to numbers and back, in the user's locale.

#include <QLocale>
#include <QTest>
#include <cmath>

#include "number_io.h"

using namespace tavrisk;

Q_DECLARE_METATYPE(tavrisk::NumberTextStatus)
Q_DECLARE_METATYPE(tavrisk::Precision)

class NumberIoTest : public QObject {
    Q_OBJECT

private slots:
    void readInput_data();
    void readInput();
    void commaLocale();
    void formatResult_data();
    void formatResult();
    void defaultTextsFollowTheLocale();
};

void NumberIoTest::readInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Precision>("precision");
    QTest::addColumn<NumberTextStatus>("status");
    QTest::addColumn<double>("value");

    const auto S = Precision::Single;
    const auto D = Precision::Double;
    const auto Ok = NumberTextStatus::Ok;
    QTest::newRow("plain") << "10" << S << Ok << 10.0;
    QTest::newRow("blanks around") << "  2.5 " << S << Ok << 2.5;
    QTest::newRow("tab and ideographic space") << "\t\u30007\u3000" << S << Ok << 7.0;
    QTest::newRow("exponent") << "1.5E-2" << D << Ok << 0.015;
    QTest::newRow("single rounding") << "0.1" << S << Ok << double(0.1f);
    QTest::newRow("double rounding") << "0.1" << D << Ok << 0.1;
    QTest::newRow("full-width digits") << "１２．５" << S << Ok << 12.5;
    QTest::newRow("full-width minus") << "－３" << S << Ok << -3.0;
    QTest::newRow("full-width exponent") << "１Ｅ３" << D << Ok << 1000.0;
    QTest::newRow("underflow to zero") << "1e-50" << S << Ok << 0.0;
    QTest::newRow("single max") << "3.4028235e38" << S << Ok << double(3.4028235e38f);
    QTest::newRow("empty") << "" << S << NumberTextStatus::Empty << 0.0;
    QTest::newRow("blanks only") << "   " << S << NumberTextStatus::Empty << 0.0;
    QTest::newRow("letters") << "abc" << S << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("inf") << "inf" << D << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("nan") << "nan" << D << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("hex") << "0x1A" << D << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("comma in full-stop locale") << "1,5" << S << NumberTextStatus::NotANumber
                                               << 0.0;
    QTest::newRow("grouped") << "1 000" << S << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("unit typed") << "10mm" << S << NumberTextStatus::NotANumber << 0.0;
    QTest::newRow("single overflow") << "1e39" << S << NumberTextStatus::OutOfRange << 0.0;
    QTest::newRow("double takes it") << "1e39" << D << Ok << 1e39;
    QTest::newRow("double overflow") << "1e309" << D << NumberTextStatus::OutOfRange << 0.0;
}

void NumberIoTest::readInput()
{
    QFETCH(QString, text);
    QFETCH(Precision, precision);
    QFETCH(NumberTextStatus, status);
    QFETCH(double, value);
    const InputValue read = ReadInput(text, precision, QLocale::c());
    QCOMPARE(read.status, status);
    if (status == NumberTextStatus::Ok)
        QCOMPARE(read.value, value);
}

void NumberIoTest::commaLocale()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QCOMPARE(ReadInput("1,5", Precision::Single, german).value, 1.5);
    QCOMPARE(ReadInput("１，５", Precision::Single, german).value, 1.5);
    QCOMPARE(ReadInput("-2,5e1", Precision::Double, german).value, -25.0);
    // The full stop groups thousands there: refused, not read as something else.
    QCOMPARE(ReadInput("1.5", Precision::Single, german).status, NumberTextStatus::NotANumber);
    QCOMPARE(ReadInput("1.000,5", Precision::Single, german).status,
             NumberTextStatus::NotANumber);
    QCOMPARE(ReadInput("1,5,5", Precision::Single, german).status, NumberTextStatus::NotANumber);
    QCOMPARE(FormatResult(21.5258, ResultPattern::UpToFourDecimals, german), QString("21,5258"));
    QCOMPARE(FormatResult(2, ResultPattern::UpToThreeDecimals, german), QString("2,0"));

    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QCOMPARE(ReadInput("1.5", Precision::Single, chinese).value, 1.5);
    QCOMPARE(FormatResult(0.41f, ResultPattern::UpToThreeDecimals, chinese), QString("0.41"));
}

void NumberIoTest::formatResult_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fourDecimals");
    QTest::addColumn<QString>("shown");
    QTest::newRow("2") << 2.0 << false << "2.0";
    QTest::newRow("0.41") << double(0.41f) << false << "0.41";
    QTest::newRow("1.08888") << 1.08888 << false << "1.089";
    QTest::newRow("0.0004") << 0.0004 << false << "0.0";
    QTest::newRow("1234.5678") << 1234.5678 << false << "1234.568";
    QTest::newRow("-0.25") << -0.25 << false << "-0.25";
    QTest::newRow("1.0899") << 1.0899 << false << "1.09";
    QTest::newRow("1.0894") << 1.0894 << false << "1.089";
    QTest::newRow("21.10741") << 21.10741 << true << "21.1074";
    QTest::newRow("15") << 15.0 << true << "15.0";
    QTest::newRow("8.45878") << 8.45878 << true << "8.4588";
    QTest::newRow("2.00004") << 2.00004 << true << "2.0";
    QTest::newRow("halfway to even, down") << 0.0625 << false << "0.062";
    QTest::newRow("halfway to even, up") << 0.1875 << false << "0.188";
    QTest::newRow("negative zero") << -0.0 << true << "0.0";
    QTest::newRow("rounds to negative zero") << -0.00004 << true << "0.0";
    QTest::newRow("large, no exponent") << 1e20 << true << "100000000000000000000.0";
}

void NumberIoTest::formatResult()
{
    QFETCH(double, value);
    QFETCH(bool, fourDecimals);
    QFETCH(QString, shown);
    const ResultPattern pattern =
        fourDecimals ? ResultPattern::UpToFourDecimals : ResultPattern::UpToThreeDecimals;
    QCOMPARE(FormatResult(value, pattern, QLocale::c()), shown);
}

void NumberIoTest::defaultTextsFollowTheLocale()
{
    QCOMPARE(LocalizeDefaultText("0.5", QLocale(QLocale::German, QLocale::Germany)),
             QString("0,5"));
    QCOMPARE(LocalizeDefaultText("0.5", QLocale(QLocale::Chinese, QLocale::China)),
             QString("0.5"));
    QCOMPARE(LocalizeDefaultText("211000", QLocale(QLocale::German, QLocale::Germany)),
             QString("211000"));
}

QTEST_GUILESS_MAIN(NumberIoTest)
#include "number_io_test.moc"
