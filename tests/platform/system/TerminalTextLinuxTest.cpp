#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include "platform/system/TerminalText.h"

namespace {

const QString Title = QStringLiteral("Torvane专业计时器秒表 1.0.0\n");

// A terminal of a Chinese locale gets its own encoding; one whose encoding cannot hold
// the text (the C locale's ASCII) gets UTF-8, as it did before.
TEST(TerminalTextTest, TheLocalesEncodingWhereItHoldsTheText) {
    const struct {
        const char* encoding;
        QByteArray bytes;
    } rows[] = {
        {"GBK",
         QByteArray("Torvane\xd7\xa8\xd2\xb5\xbc\xc6\xca\xb1\xc6\xf7\xc3\xeb\xb1\xed 1.0.0\n")},
        {"GB18030",
         QByteArray("Torvane\xd7\xa8\xd2\xb5\xbc\xc6\xca\xb1\xc6\xf7\xc3\xeb\xb1\xed 1.0.0\n")},
        {"UTF-8", Title.toUtf8()},
        {"ANSI_X3.4-1968", Title.toUtf8()},
        {"no-such-encoding", Title.toUtf8()},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(textInEncoding(Title, row.encoding).toHex(), row.bytes.toHex()) << row.encoding;
    }
}

}  // namespace
