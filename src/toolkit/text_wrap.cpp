#include "text_wrap.h"

#include <QTextLayout>

namespace toolkit {

namespace {

// The x position of every caret position of the text laid out on one endless line.
std::vector<qreal> caretPositions(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout probe(text, font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    probe.setTextOption(option);
    probe.beginLayout();
    QTextLine line = probe.createLine();
    if (line.isValid())
        line.setLineWidth(1e9);
    probe.endLayout();
    std::vector<qreal> x(text.size() + 1, 0);
    for (int i = 0; line.isValid() && i <= text.size(); ++i)
        x[i] = line.cursorToX(i);
    return x;
}

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QChar::LineSeparator;
}

} // namespace

std::vector<int> wrapLines(const QString& text, const QFont& font, qreal width,
                           QPaintDevice* device)
{
    const std::vector<qreal> x = caretPositions(text, font, device);
    const int n = static_cast<int>(text.size());
    std::vector<int> lines;
    int start = 0;
    while (start < n) {
        int end = start;
        int afterLastSpace = -1;
        for (; end < n; ++end) {
            const QChar c = text.at(end);
            if (isBreak(c)) {
                ++end;
                break;
            }
            const bool fits = x[end + 1] - x[start] <= width + 0.01;
            if (!fits) {
                if (c == QLatin1Char(' ')) {
                    // A lone space between words goes with the break; the rest of a run of
                    // spaces starts the next line.
                    const bool lone = (end == 0 || text.at(end - 1) != QLatin1Char(' ')) &&
                                      (end + 1 >= n || text.at(end + 1) != QLatin1Char(' '));
                    if (lone)
                        ++end;
                    else if (end == start)
                        end = start + 1;
                } else if (afterLastSpace > start) {
                    end = afterLastSpace;
                } else if (end == start) {
                    end = start + 1; // not even one character fits: it gets a line alone
                }
                break;
            }
            if (c == QLatin1Char(' '))
                afterLastSpace = end + 1;
        }
        lines.push_back(end - start);
        start = end;
    }
    return lines;
}

} // namespace toolkit
