// SPDX-License-Identifier: MIT
// What the Qt layer adds to the engine's number texts: the decimal separator and
// minus sign taken from a QLocale, default texts shown in that locale, and QString
// in and out. Which texts are numbers, and how results are written, the engine's
// own tables hold (tests/core/field_text_test.cpp, number_text_test.cpp).

#include <QLocale>
#include <QTest>

#include "number_io.h"

using namespace tavrisk;

Q_DECLARE_METATYPE(tavrisk::NumberTextStatus)

class NumberIoTest : public QObject {
    Q_OBJECT

private slots:
    void formatOfTheLocale_data();
    void formatOfTheLocale();
    void defaultTextsFollowTheLocale_data();
    void defaultTextsFollowTheLocale();
    void qstringRoundTrips_data();
    void qstringRoundTrips();
};

namespace {

const QLocale kChinese(QLocale::Chinese, QLocale::China);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kSwedish(QLocale::Swedish, QLocale::Sweden);
const QLocale kC = QLocale::c();

}  // namespace

// The separator and minus sign as the engine receives them, UTF-8.
void NumberIoTest::formatOfTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("minus");
    QTest::newRow("zh_CN") << kChinese << "."
                           << "-";
    QTest::newRow("de_DE") << kGerman << ","
                           << "-";
    QTest::newRow("sv_SE, U+2212") << kSwedish << ","
                                   << "\u2212";
    QTest::newRow("C") << kC << "."
                       << "-";
}

void NumberIoTest::formatOfTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, separator);
    QFETCH(QString, minus);
    const NumberFormat format = NumberFormatOf(locale);
    QCOMPARE(QString::fromStdString(format.decimalSeparator), separator);
    QCOMPARE(QString::fromStdString(format.minusSign), minus);
    // The default locale is the one taken when none is given.
    const QLocale before;
    QLocale::setDefault(locale);
    const NumberFormat byDefault = NumberFormatOf();
    QLocale::setDefault(before);
    QCOMPARE(byDefault.decimalSeparator, format.decimalSeparator);
    QCOMPARE(byDefault.minusSign, format.minusSign);
}

void NumberIoTest::defaultTextsFollowTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("de_DE comma") << kGerman << "0.5"
                                 << "0,5";
    QTest::newRow("sv_SE comma") << kSwedish << "0.5"
                                 << "0,5";
    QTest::newRow("zh_CN as written") << kChinese << "0.5"
                                      << "0.5";
    QTest::newRow("C as written") << kC << "0.5"
                                  << "0.5";
    QTest::newRow("de_DE whole number") << kGerman << "211000"
                                        << "211000";
}

void NumberIoTest::defaultTextsFollowTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, written);
    QFETCH(QString, shown);
    QCOMPARE(LocalizeDefaultText(written, locale), shown);
}

// Texts typed into a QLineEdit reach the engine as UTF-8 and come back as
// QString: full-width forms, the locale's own minus sign, characters outside the
// Basic Multilingual Plane (two UTF-16 units in a QString).
void NumberIoTest::qstringRoundTrips_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<NumberTextStatus>("status");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("formatted");  // FormatResult of the value, three decimals
    const auto Ok = NumberTextStatus::Ok;
    const auto Refused = NumberTextStatus::NotANumber;
    QTest::newRow("zh_CN full-width") << kChinese << "１２．５" << Ok << 12.5 << "12.5";
    QTest::newRow("zh_CN full-width minus") << kChinese << "－０．４１" << Ok << -0.41 << "-0.41";
    QTest::newRow("zh_CN ideographic blanks") << kChinese << "\u30007\u3000" << Ok << 7.0 << "7.0";
    QTest::newRow("de_DE full-width comma") << kGerman << "１，５" << Ok << 1.5 << "1,5";
    QTest::newRow("de_DE full stop refused") << kGerman << "1.5" << Refused << 0.0 << "";
    // Results are written with the ASCII minus, which every locale reads back.
    QTest::newRow("sv_SE its minus") << kSwedish << "\u22122,5" << Ok << -2.5 << "-2,5";
    QTest::newRow("sv_SE ASCII minus") << kSwedish << "-2,5" << Ok << -2.5 << "-2,5";
    QTest::newRow("C emoji refused") << kC << "1\U0001F6002" << Refused << 0.0 << "";
    QTest::newRow("C mathematical digit refused") << kC << "\U0001D7D9" << Refused << 0.0 << "";
}

void NumberIoTest::qstringRoundTrips()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(NumberTextStatus, status);
    QFETCH(double, value);
    QFETCH(QString, formatted);
    const InputValue read = ReadInput(typed, Precision::Double, locale);
    QCOMPARE(read.status, status);
    if (status != NumberTextStatus::Ok)
        return;
    QCOMPARE(read.value, value);
    QCOMPARE(FormatResult(read.value, ResultPattern::UpToThreeDecimals, locale), formatted);
}

QTEST_GUILESS_MAIN(NumberIoTest)
#include "number_io_test.moc"
