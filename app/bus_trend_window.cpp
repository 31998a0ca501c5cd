/*
 * Draws one kind of reading of several bus sensors over time, with an optional reference sensor,
 * in a window of its own. choose() sets the sensors with the reference first, names them and
 * records which kinds each has reported; offerQuantities() then fills the reading box, and
 * rebuild() lays out the channels of a fresh TrendHistory: one per drawn sensor and, where the
 * kind is compared, one more per non-reference sensor for its deviation. take() adds a history row
 * from each snapshot that ended a cycle, and redraw() shows the viewport's frame of it on every
 * chart. Changing the reading or the language rebuilds and so empties the history; changing the
 * span only redraws.
 */
#include "app/bus_trend_window.h"

#include <QChartView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/language.h"
#include "app/trend_chart.h"
#include "app/trend_window.h"
#include "app/window_texts.h"
#include "session/reference_comparison.h"

namespace dz::app {

namespace {

// Lines of the other sensors: colours told apart on screen and on a grey printout.
const QColor kLineColours[] = {QColor(0x1f, 0x77, 0xb4), QColor(0xd6, 0x27, 0x28),
                               QColor(0x2c, 0xa0, 0x2c), QColor(0xff, 0x7f, 0x0e),
                               QColor(0x94, 0x67, 0xbd), QColor(0x8c, 0x56, 0x4b),
                               QColor(0xe3, 0x77, 0xc2), QColor(0x17, 0xbe, 0xcf)};

// The first reading of kind `q`, or null when the sensor has none.
const device::SensorReading* readingOf(const SensorSnapshot& s, device::Quantity q) {
    for (const device::SensorReading& r : s.readings)
        if (r.quantity == q) return &r;
    return nullptr;
}

}  // namespace

BusTrendWindow::BusTrendWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FormBusTrend");
    auto* quantityLabel = new QLabel(this);
    m_quantityBox = new QComboBox(this);
    m_quantityBox->setObjectName("ComboBusTrendReading");
    quantityLabel->setBuddy(m_quantityBox);
    auto* spanLabel = new QLabel(this);
    m_span = new QComboBox(this);
    m_span->setObjectName("ComboBusTrendSpan");
    spanLabel->setBuddy(m_span);
    for (const auto& [text, ms] : TrendWindow::spans())
        m_span->addItem(text, QVariant::fromValue<qlonglong>(ms));
    m_span->setCurrentIndex(2);
    m_note = new QLabel(this);
    m_note->setObjectName("LabelBusTrendNote");
    m_note->setWordWrap(true);
    // On a change of language the texts are set again and the charts rebuilt, which drops the
    // collected history.
    followLanguage(this, [=, this] {
        setWindowTitle(tr("Bus trend"));
        setAccessibleName(windowTitle());
        quantityLabel->setText(tr("&Reading:"));
        m_quantityBox->setAccessibleName(tr("Reading"));
        spanLabel->setText(TrendWindow::tr("&Span:"));
        m_span->setAccessibleName(TrendWindow::tr("Span"));
        for (int i = 0; i < m_span->count(); ++i)
            m_span->setItemText(
                i, TrendWindow::tr(TrendWindow::spans()[size_t(i)].first.toUtf8().constData()));
        rebuild();
    });

    auto* top = new QHBoxLayout;
    top->addWidget(quantityLabel);
    top->addWidget(m_quantityBox);
    top->addSpacing(12);
    top->addWidget(spanLabel);
    top->addWidget(m_span);
    top->addStretch(1);
    m_chartsLayout = new QVBoxLayout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_note);
    layout->addLayout(m_chartsLayout, 1);

    connect(m_quantityBox, &QComboBox::currentIndexChanged, this, [this] { rebuild(); });
    connect(m_span, &QComboBox::currentIndexChanged, this, [this](int i) {
        // A new span only moves the viewport; the history is kept.
        m_viewport.setSpan(m_span->itemData(i).toLongLong());
        redraw();
    });
    resize(820, 620);
}

BusTrendWindow::~BusTrendWindow() = default;

void BusTrendWindow::choose(std::vector<int> addresses, std::optional<int> reference,
                            const std::vector<BusRow>& rows) {
    // Addresses with no row on the bus are dropped.
    std::erase_if(addresses, [&](int a) {
        return std::none_of(rows.begin(), rows.end(), [a](const BusRow& r) { return r.address == a; });
    });
    if (reference) {
        // Erasing first keeps the reference from appearing twice; at the front it becomes channel
        // 0, the black dashed line.
        std::erase(addresses, *reference);
        addresses.insert(addresses.begin(), *reference);
    }
    m_addresses = std::move(addresses);
    m_reference = reference;
    m_names.clear();
    m_kinds.clear();
    for (int a : m_addresses)
        for (const BusRow& r : rows) {
            if (r.address != a) continue;
            // For example, a sensor labelled "roof" at address 3 is named "roof (3)", and one with
            // no label "address 3".
            m_names.emplace_back(a, r.label.isEmpty() ? tr("address %1").arg(a)
                                                      : tr("%1 (%2)").arg(r.label).arg(a));
            // A sensor with no readings yet gets no entry in m_kinds, so reads() lets it be drawn
            // for any kind.
            if (!r.seen || r.seen->readings.empty()) continue;
            std::vector<device::Quantity> kinds;
            for (const device::SensorReading& reading : r.seen->readings)
                kinds.push_back(reading.quantity);
            m_kinds.emplace_back(a, std::move(kinds));
        }
    offerQuantities(rows);
    rebuild();
}

// Only kinds that some chosen sensor has reported are offered; statistics and kinds already listed
// are skipped. The blocker keeps the clearing and filling from calling rebuild(), which the
// callers do themselves.
void BusTrendWindow::offerQuantities(const std::vector<BusRow>& rows) {
    const auto was = quantity();
    const QSignalBlocker quiet(m_quantityBox);
    m_quantityBox->clear();
    for (const device::ReadingMeaning& m : device::readingMeanings()) {
        if (m.statistic || m_quantityBox->findData(int(m.quantity)) >= 0) continue;
        bool someone = false;
        for (const BusRow& r : rows)
            if (r.seen && std::find(m_addresses.begin(), m_addresses.end(), r.address) !=
                              m_addresses.end())
                someone |= readingOf(*r.seen, m.quantity) != nullptr;
        if (!someone) continue;
        const QString unit = *m.unit ? QString(" [%1]").arg(QString::fromUtf8(m.unit)) : QString();
        m_quantityBox->addItem(shownText(m.name) + unit, int(m.quantity));
    }
    // The irradiance first where there is one: what a reference is mostly chosen for.
    int keep = was ? m_quantityBox->findData(int(*was)) : -1;
    // The earlier choice is kept where it is still offered, else irradiance, else the first item:
    // findData's -1 becomes 0 through max.
    if (keep < 0) keep = std::max(0, m_quantityBox->findData(int(device::Quantity::Irradiance)));
    // An empty box gets index -1, so quantity() gives nothing.
    m_quantityBox->setCurrentIndex(m_quantityBox->count() ? keep : -1);
}

std::optional<device::Quantity> BusTrendWindow::quantity() const {
    if (m_quantityBox->currentIndex() < 0) return std::nullopt;
    return device::Quantity(m_quantityBox->currentData().toInt());
}

void BusTrendWindow::setQuantity(device::Quantity quantity) {
    const int i = m_quantityBox->findData(int(quantity));
    if (i >= 0) m_quantityBox->setCurrentIndex(i);
}

QString BusTrendWindow::sensorName(int address) const {
    for (const auto& [a, name] : m_names)
        if (a == address) return name;
    return QString::number(address);
}

bool BusTrendWindow::reads(int address, device::Quantity quantity) const {
    for (const auto& [a, kinds] : m_kinds)
        if (a == address) return std::find(kinds.begin(), kinds.end(), quantity) != kinds.end();
    return true;  // not heard from yet: it may
}

std::vector<int> BusTrendWindow::drawn() const {
    std::vector<int> out;
    const auto q = quantity();
    // With no kind chosen, nothing is drawn.
    for (int a : m_addresses)
        if (q && reads(a, *q)) out.push_back(a);
    return out;
}

// The channels are laid out as rebuild() and take() both expect. With shown {5, 2, 7} and
// reference 5, channels 0 to 2 hold the values and channels 3 and 4 the deviations of 2 and 7, in
// the same order.
void BusTrendWindow::rebuild() {
    m_charts.clear();
    const std::vector<int> shown = drawn();
    const auto q = quantity();
    std::vector<device::TrendChannel> channels;
    if (q) {
        for (int a : shown) channels.push_back({sensorName(a).toStdString(), ""});
        if (m_reference && device::deviationKind(*q))
            for (int a : shown)
                if (a != *m_reference) channels.push_back({sensorName(a).toStdString(), "vs"});
    }
    m_history = device::TrendHistory();
    m_history.setChannels(channels);
    if (!q) {
        m_note->setText(tr("The chosen sensors have no readings yet: the list of readings "
                           "fills once they have answered."));
        m_note->show();
        return;
    }
    const QString name = m_quantityBox->currentText();
    const device::ReadingMeaning* meaning = nullptr;
    for (const device::ReadingMeaning& m : device::readingMeanings())
        if (m.quantity == *q) meaning = meaning ? meaning : &m;
    const QString unit = meaning ? QString::fromUtf8(meaning->unit) : QString();

    std::vector<TrendChart::Line> values;
    std::vector<TrendChart::Line> deviations;
    size_t colour = 0;
    for (size_t k = 0; k < shown.size(); ++k) {
        const int a = shown[k];
        if (m_reference == a) {
            // The reference stands apart: black, wider and dashed.
            values.push_back({k, tr("%1, reference").arg(sensorName(a)), Qt::black, 2,
                              Qt::DashLine});
            continue;
        }
        // The reference takes no colour; after eight sensors the colours repeat.
        const QColor c = kLineColours[colour++ % std::size(kLineColours)];
        values.push_back({k, sensorName(a), c});
        // Deviation channels exist only when rebuild added them; each one's index follows the
        // order they were pushed into `channels`.
        if (m_history.channels().size() > shown.size())
            deviations.push_back({shown.size() + deviations.size(), sensorName(a), c});
    }
    m_charts.push_back(std::make_unique<TrendChart>(name, unit, values, this));
    m_charts.back()->view->setObjectName("ChartBusValues");
    m_chartsLayout->addWidget(m_charts.back()->view, 1);

    if (!deviations.empty()) {
        const bool percent = device::deviationKind(*q) == device::DeviationKind::Percent;
        const QString title = percent ? tr("Deviation from the reference [%]")
                                      : tr("Difference to the reference [K]");
        m_charts.push_back(std::make_unique<TrendChart>(title, percent ? "%" : "K",
                                                        deviations, this));
        m_charts.back()->view->setObjectName("ChartBusVsReference");
        m_chartsLayout->addWidget(m_charts.back()->view, 1);
        m_note->hide();
    } else {
        // No deviation chart: the note says why, checking for a missing reference first, then too
        // few sensors drawn, and otherwise a kind that is not compared.
        m_note->setText(!m_reference ? tr("Choose a reference (\"Use as reference\") to see "
                                          "each sensor's deviation from it.")
                        : shown.size() < 2
                            ? tr("Choose other sensors besides the reference to compare them.")
                            : tr("This kind of reading is not compared with the reference."));
        m_note->show();
    }
    redraw();
}

void BusTrendWindow::take(const BusSnapshot& snapshot) {
    // Only the snapshot that ends a cycle adds a row, so each cycle gives exactly one point per
    // channel.
    if (!snapshot.cycleEnded) return;
    const auto q = quantity();
    // Until a kind can be chosen, the kinds are learnt from this snapshot for the sensors already
    // named, and no row is added.
    if (!q) {
        // The kinds to offer come with the first answers.
        std::vector<BusRow> rows;
        for (const auto& [a, name] : m_names) {
            BusRow r;
            r.address = a;
            if (const SensorSnapshot* s = snapshot.find(a)) r.seen = *s;
            rows.push_back(std::move(r));
        }
        m_kinds.clear();
        for (const BusRow& r : rows) {
            if (!r.seen || r.seen->readings.empty()) continue;
            std::vector<device::Quantity> kinds;
            for (const device::SensorReading& reading : r.seen->readings)
                kinds.push_back(reading.quantity);
            m_kinds.emplace_back(r.address, std::move(kinds));
        }
        offerQuantities(rows);
        // rebuild() runs only once the box has a kind, which lays out the channels for the rows
        // that follow.
        if (quantity()) rebuild();
        return;
    }
    const std::vector<int> shown = drawn();
    // One slot per channel; a slot left empty is a gap in its line.
    std::vector<std::optional<double>> row(m_history.channels().size());
    const device::SensorReading* reference = nullptr;
    if (m_reference)
        if (const SensorSnapshot* s = snapshot.find(*m_reference); s && !s->values.empty())
            reference = readingOf(*s, *q);
    // Deviation slots follow the value slots, in the order rebuild() created them.
    size_t deviation = shown.size();
    for (size_t k = 0; k < shown.size(); ++k) {
        const SensorSnapshot* s = snapshot.find(shown[k]);
        // A sensor that did not answer in this cycle leaves a gap, not its old value.
        const device::SensorReading* r = s && !s->values.empty() ? readingOf(*s, *q) : nullptr;
        if (r) row[k] = r->value;
        // Without deviation channels, `deviation` starts at the row's end, and this skips every
        // sensor; the reference never has a deviation slot.
        if (m_reference == shown[k] || deviation >= row.size()) continue;
        // When either value is missing the slot stays empty, but the index still moves on so later
        // sensors keep their own slots.
        if (r && reference) row[deviation] = device::deviationFrom(*q, r->value, reference->value);
        ++deviation;
    }
    // The wall clock stamps the row, so the charts can show times in local time.
    m_history.add(snapshot.takenAtWallMs, row);
    // A hidden window keeps collecting but does not draw.
    if (isVisible()) redraw();
}

void BusTrendWindow::redraw() {
    const auto frame = m_viewport.frame(m_history);
    // When the viewport gives no frame, the charts are left as they are.
    if (!frame) return;
    for (auto& chart : m_charts) chart->show(m_history, frame->from, frame->to, frame->axisEnd);
}

size_t BusTrendWindow::shownRuns(size_t k) const {
    // An index past the last chart gives 0.
    return k < m_charts.size() ? m_charts[k]->runs() : 0;
}

}  // namespace dz::app
