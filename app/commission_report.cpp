/*
 * Turns a CommissionReport into a landscape A4 PDF, and gives the window's table the same result
 * text and colour. writeCommissionReport sets up the writer and a painter, then drives a Printer
 * in this order: heading, table header, one addRow per sensor with cells() built from its row, and
 * a final endPage for the last footer. Printer keeps a running y position on the current page.
 * addRow measures a row before drawing it, and when the row would cross the page's bottom it
 * writes the footer, opens a new page and repeats the header. ReportText holds the translated
 * strings, so the report follows the window's language.
 */
#include "app/commission_report.h"

#include <QCoreApplication>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <array>
#include <cmath>

#include "sensor/register_meanings.h"

namespace dz::app {

namespace {

using namespace dz::device;

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

// Shares of the page's width, in the order of the cells.
constexpr std::array<double, 8> kWidths{0.07, 0.08, 0.07, 0.12, 0.12, 0.24, 0.09, 0.21};

// The report's texts, in the language the window shows.
class ReportText {
    Q_DECLARE_TR_FUNCTIONS(CommissionReport)

  public:
    static QStringList headings();
    static QString result(const SensorOutcome& o);
    static QColor colour(const SensorOutcome& o);
    static QString unwritable(const QString& path) {
        return tr("Cannot write the report %1.").arg(path);
    }
};

// The order here matches cells() and kWidths, whose eight shares add up to 1.0. row() colours the
// cell at index 6, so Result must stay the seventh heading.
QStringList ReportText::headings() {
    return {tr("Serial"),
            tr("Family"),
            tr("Time"),
            tr("Old address / settings"),
            tr("New address / settings"),
            tr("Settings written"),
            tr("Result"),
            tr("Message")};
}

// Builds the eight cells of one row in heading order. The new address and settings stay blank for
// a skipped sensor or one without an after-state. The written settings are joined by single
// spaces. The time cell takes eight characters from index 11, which is the hh:mm:ss part of a
// stamp shaped like YYYY-MM-DDThh:mm:ss; a shorter string gives a shorter or empty cell.
QStringList cells(const CommissionRow& row) {
    const SensorOutcome& o = row.outcome;
    const bool moved = o.result != CommissionResult::Skipped && o.after.has_value();
    QString written;
    for (const auto& w : o.written) written += (written.isEmpty() ? "" : " ") + text(w);
    return {QString::number(o.identity.serial),
            text(familyName(o.identity.features)),
            row.time.mid(11, 8),
            text(addressText(o.before) + " " + lineText(o.before)),
            moved ? text(addressText(*o.after) + " " + lineText(*o.after)) : QString(),
            written,
            commissionResultText(o),
            text(o.message)};
}

// Lays out the rows on the pages; one painter over the writer.
class Printer {
    Q_DECLARE_TR_FUNCTIONS(CommissionReport)

  public:
    // `footer` goes at the foot of every page, with the page's number.
    Printer(QPdfWriter& writer, QPainter& painter, QString footer)
        : m_writer(writer), m_p(painter), m_page(painter.viewport()), m_footer(std::move(footer)) {
        // At the 300 dots per inch that writeCommissionReport sets, the padding is 10 dots and the
        // footer's room below the table is 100 dots, a third of an inch.
        m_pad = m_writer.resolution() / 30;
        // Room for the footer's line below the table.
        m_page.setBottom(m_page.bottom() - m_writer.resolution() / 3);
    }

    // The footer of the page being written; called before each new page and at the end.
    void endPage() {
        // The footer goes in an 8 point face into the strip from the table's bottom plus padding
        // down to the viewport's bottom. The left-aligned text and the right-aligned page number
        // share one rectangle, and the caller's font is put back afterwards.
        const QFont body = m_p.font();
        QFont small = body;
        small.setPointSizeF(8);
        small.setBold(false);
        m_p.setFont(small);
        const QRect foot(m_page.left(), m_page.bottom() + m_pad, m_page.width(),
                         m_p.viewport().bottom() - m_page.bottom() - m_pad);
        m_p.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, m_footer);
        m_p.drawText(foot, Qt::AlignRight | Qt::AlignBottom, tr("Page %1").arg(m_pageNumber));
        m_p.setFont(body);
    }

    static QString title() { return tr("Commissioning report"); }

    // Writes the title at 16 point bold, then date, line, record and counts at 10 point, each
    // through line(), which moves m_y down. The count adds a bool per row, so only rows that are
    // Done and verified count. It leaves an 8 point font set, and the table then uses that font.
    void heading(const CommissionReport& r) {
        QFont big = m_p.font();
        big.setPointSizeF(16);
        big.setBold(true);
        m_p.setFont(big);
        line(r.plant.isEmpty() ? title() : tr("Commissioning report: %1").arg(r.plant));
        QFont body = m_p.font();
        body.setPointSizeF(10);
        body.setBold(false);
        m_p.setFont(body);
        line(tr("Date: %1").arg(r.date.toString(Qt::ISODate)));
        line(tr("Line: %1").arg(r.line));
        if (!r.record.isEmpty()) line(tr("Record: %1").arg(r.record));
        int done = 0;
        for (const auto& row : r.rows)
            done += row.outcome.result == CommissionResult::Done && row.outcome.verified;
        line(tr("Sensors: %1 seen, %2 commissioned and verified").arg(r.rows.size()).arg(done));
        m_y += m_pad * 2;
        QFont small = body;
        small.setPointSizeF(8);
        m_p.setFont(small);
    }

    // Drawn at the top of the first page and again on every new page, with the grey fill behind
    // all cells and no result colour.
    void tableHeader() {
        QFont bold = m_p.font();
        bold.setBold(true);
        m_p.setFont(bold);
        row(ReportText::headings(), QColor(0xe0, 0xe0, 0xe0), {});
        bold.setBold(false);
        m_p.setFont(bold);
    }

    void addRow(const QStringList& cells, const QColor& result) {
        // A row that does not fit below m_y first closes this page. m_pageNumber is raised only
        // after endPage, so the footer shows the number of the page just finished.
        if (m_y + height(cells) > m_page.bottom()) {
            endPage();
            m_writer.newPage();
            ++m_pageNumber;
            m_y = m_page.top();
            tableHeader();
        }
        row(cells, {}, result);
    }

  private:
    // Between words; a word wider than its cell (a path, a list of settings) anywhere.
    static QTextOption wrap() {
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        return o;
    }

    // Measures the wrapped text at m_y against the full page height, draws it there and moves m_y
    // down by its height plus padding. It does not look at the page's bottom.
    void line(const QString& s) {
        const QRect r = m_p.boundingRect(QRect(m_page.left(), m_y, m_page.width(), m_page.height()),
                                         Qt::TextWordWrap, s);
        m_p.drawText(r, Qt::TextWordWrap, s);
        m_y += r.height() + m_pad;
    }

    // Lays the cells out left to right from kWidths. Each width is truncated to whole dots, so the
    // last cell may end a few dots short of the right edge.
    std::vector<QRect> boxes(int height) const {
        std::vector<QRect> out;
        int x = m_page.left();
        for (double w : kWidths) {
            const int width = int(w * m_page.width());
            out.emplace_back(x, m_y, width, height);
            x += width;
        }
        return out;
    }

    // Measures each cell inside its padded box, using the page's height as the limit so nothing is
    // cut off while measuring. It returns the tallest cell plus top and bottom padding, and every
    // cell of the row gets that height.
    int height(const QStringList& cells) const {
        int h = 0;
        const auto b = boxes(m_page.height());
        for (int i = 0; i < cells.size(); ++i) {
            const QRectF inner = b[size_t(i)].adjusted(m_pad, m_pad, -m_pad, -m_pad);
            h = std::max(h, int(std::ceil(m_p.boundingRect(inner, cells[i], wrap()).height())));
        }
        return h + 2 * m_pad;
    }

    // One row: `fill` behind every cell, `result` behind the result's cell.
    void row(const QStringList& cells, const QColor& fill, const QColor& result) {
        const int h = height(cells);
        const auto b = boxes(h);
        for (int i = 0; i < cells.size(); ++i) {
            const QRect box = b[size_t(i)];
            if (fill.isValid()) m_p.fillRect(box, fill);
            // Index 6 is the Result column, and its colour is drawn over any fill. An invalid
            // colour, as for the header and for skipped sensors, leaves that cell unfilled.
            if (i == 6 && result.isValid()) m_p.fillRect(box, result);
            m_p.drawRect(box);
            m_p.drawText(QRectF(box.adjusted(m_pad, m_pad, -m_pad, -m_pad)), cells[i], wrap());
        }
        m_y += h;
    }

    QPdfWriter& m_writer;
    QPainter& m_p;
    QRect m_page;
    int m_y = 0;
    int m_pad = 0;
    QString m_footer;
    int m_pageNumber = 1;
};

// Done is split by whether the sensor was verified. The empty return after the switch covers a
// value outside the enum.
QString ReportText::result(const SensorOutcome& o) {
    switch (o.result) {
        case CommissionResult::Done:
            return o.verified ? tr("verified") : tr("done, not verified");
        case CommissionResult::NotDone:
            return tr("not done");
        case CommissionResult::Skipped:
            return tr("skipped");
    }
    return {};
}

// Done and verified gets the first colour and Skipped gets an invalid one. NotDone, and Done
// without verification, both get the second colour.
QColor ReportText::colour(const SensorOutcome& o) {
    if (o.result == CommissionResult::Done && o.verified) return QColor(0xc8, 0xf0, 0xc8);
    if (o.result == CommissionResult::Skipped) return {};
    return QColor(0xf8, 0xc8, 0xc8);
}

}  // namespace

QString commissionResultText(const SensorOutcome& o) {
    return ReportText::result(o);
}

QColor commissionResultColour(const SensorOutcome& o) {
    return ReportText::colour(o);
}

bool writeCommissionReport(const QString& path, const CommissionReport& report, QString* why) {
    {
        // Writer and painter live in this block, so the painter has ended and the writer is
        // destroyed before the file is checked below.
        QPdfWriter writer(path);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                         QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        writer.setTitle(Printer::title());
        writer.setCreator(QStringLiteral("DAzaderi"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (why) *why = ReportText::unwritable(path);
            return false;
        }
        // The footer reads the title, then the plant when one is given, then the ISO date, joined
        // by dashes.
        QString footer = Printer::title();
        if (!report.plant.isEmpty()) footer += " — " + report.plant;
        footer += " — " + report.date.toString(Qt::ISODate);
        Printer printer(writer, painter, footer);
        printer.heading(report);
        printer.tableHeader();
        for (const CommissionRow& row : report.rows)
            printer.addRow(cells(row), commissionResultColour(row.outcome));
        printer.endPage();
        painter.end();
    }
    // The writer says nothing of a file it could not write: look at what is there.
    QFile written(path);
    if (!written.exists() || written.size() == 0) {
        if (why) *why = ReportText::unwritable(path);
        return false;
    }
    return true;
}

}  // namespace dz::app
