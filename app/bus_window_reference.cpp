// The bus window's reference: the sensor the others are compared with, in the table's
// "vs reference" column and in the trend of selected sensors.
#include "app/bus_window.h"

#ifdef DAZADERI_HAVE_CHARTS
#include "app/bus_trend_window.h"
#endif

namespace dz::app {

void BusWindow::setReference(std::optional<int> address) {
    m_table->setReference(address);
    updateButtons();
}

QWidget* BusWindow::showTrend(const std::vector<int>& addresses) {
#ifdef DAZADERI_HAVE_CHARTS
    if (!m_trend) m_trend = new BusTrendWindow(this);
    m_trend->choose(addresses, reference(), m_table->rows());
    m_trend->show();
    m_trend->raise();
    return m_trend;
#else
    (void)addresses;
    return nullptr;
#endif
}

void BusWindow::feedTrend(const BusSnapshot& snapshot) {
#ifdef DAZADERI_HAVE_CHARTS
    if (m_trend) m_trend->take(snapshot);
#else
    (void)snapshot;
#endif
}

}  // namespace dz::app
