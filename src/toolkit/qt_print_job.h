#pragma once

#include "print_job.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

namespace toolkit {

// A print job on Qt's printer support: the default printer, or a PDF file when a file name is
// given. Lines start 1100 twips inside the left edge of the printable area, the first at its
// top.
class QtPrintJob : public PrintJob {
    Q_DECLARE_TR_FUNCTIONS(QtPrintJob)

public:
    // An empty file name prints to the system's default printer.
    explicit QtPrintJob(const QString& pdfFile = {});
    ~QtPrintJob() override;

    bool begin() override;
    void setFontSize(qreal points) override;
    void setX(int twips) override;
    void printLine(const QString& text) override;
    bool end() override;
    QString error() const override { return error_; }

    static constexpr int leftMarginTwips = 1100;

private:
    qreal toDevice(qreal twips) const;
    bool pdfCameOutWhole() const;
    qreal lineWidthLeft() const;
    void drawWithoutSpaceGlyphs(const QString& line, QPointF topLeft);

    QString pdfFile_;
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
    int x_ = 0;
    qreal y_ = 0;
    QString error_;
};

} // namespace toolkit
