/*
 * A Qt dialog for the About window, driven by an AboutModel. It is fixed-size and modal, with a
 * painted logo, the contact lines, the product info lines and an OK button that accepts. The
 * model's caption only decides whether the service-mode mark is shown; the title text itself is
 * rebuilt with tr(), so it follows language changes. Key releases on the dialog and on its
 * children pass through an event filter into the model's chord check, which toggles ServiceMode
 * and, through the frame observer, retitles the window.
 */
#include "service/form_about.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QtMath>

#include "model/form_main_model.h"
#include "service/shown_caption.h"

namespace dz::service {

namespace {

// Reads each item through data() and size() as UTF-8 and joins the lines with newlines.
QString joinLines(const auto& lines) {
    QStringList out;
    for (const auto& line : lines) out << QString::fromUtf8(line.data(), qsizetype(line.size()));
    return out.join('\n');
}

// A selectable, read-only label centred horizontally; its text is also its accessible name.
QLabel* memo(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setGeometry(geometry);
    label->setAccessibleName(text);
    return label;
}

}  // namespace

FormAbout::FormAbout(device::FormMainModel& model, QWidget* parent)
    : QDialog(parent), m_about(model) {
    setObjectName("FormAbout");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(QFont("MS Sans Serif", 8));
    setFixedSize(322, 399);
    // Shown modally whoever shows it: the main window only calls show().
    setModal(true);

    m_logo = new QLabel(this);
    m_logo->setObjectName("ImageLogo");
    m_logo->setGeometry(0, 0, 321, 177);
    m_logo->setScaledContents(true);
    m_logo->setPixmap(drawLogo(m_logo->size()));

    // The maker's address and contacts stay as written in every language.
    memo(this, "MemoAbout", joinLines(kContactLines), QRect(2, 192, 315, 81));
    m_info = memo(this, "MemoInfo", QString(), QRect(4, 288, 313, 53));

    m_ok = new QPushButton(this);
    m_ok->setObjectName("ButtonOK");
    m_ok->setGeometry(124, 360, 75, 25);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    // Any caption change in the model, from FormShow or from the chord, retitles the window
    // through this observer.
    m_about.Frame.observe([this] { setWindowTitle(shownTitle()); });
    retranslate();

    installEventFilter(this);
    // Only the widgets existing at this point get the filter, so the chord works whichever of them
    // has the focus.
    for (auto* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void FormAbout::showEvent(QShowEvent* event) {
    // A window restored by the system is not a new showing.
    if (!event->spontaneous()) {
        // Clears the previous result so a new showing does not report the last accept.
        setResult(0);
        m_about.FormShow();
        setWindowTitle(shownTitle());
    }
    QDialog::showEvent(event);
}

bool FormAbout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        KeyRelease release;
        // Only A to Z map to letters, so Qt::Key_S becomes 'S'; every other key leaves 0, which
        // never matches the chord.
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            release.letter = static_cast<char>('A' + (key->key() - Qt::Key_A));
        const auto mods = key->modifiers();
        release.ctrl = mods.testFlag(Qt::ControlModifier);
        release.shift = mods.testFlag(Qt::ShiftModifier);
        release.alt = mods.testFlag(Qt::AltModifier);
        release.meta = mods.testFlag(Qt::MetaModifier);
        // Passing the repeat flag lets the model ignore repeated releases of a held key.
        release.autoRepeat = key->isAutoRepeat();
        // Consumed when it toggled, so the release does not travel on to the dialog's own
        // filter and toggle a second time.
        if (m_about.FormKeyUp(release, isActiveWindow())) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FormAbout::changeEvent(QEvent* event) {
    // A language change reruns retranslate, which also rebuilds the title.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void FormAbout::retranslate() {
    m_logo->setAccessibleName(tr("Quorlex logo"));
    QStringList info;
    // Each info line goes through shownCaption, so the translatable line follows the current
    // language.
    for (const std::string& line : m_about.MemoInfo()) info << shownCaption(line);
    m_info->setText(info.join('\n'));
    m_info->setAccessibleName(m_info->text());
    m_ok->setText(tr("OK"));
    m_ok->setAccessibleName(tr("OK"));
    setWindowTitle(shownTitle());
}

QString FormAbout::shownTitle() const {
    const auto& info = m_about.MemoInfo();
    // info[0] and info[1] are the product name and version from the model's info lines.
    QString title =
        tr("About %1 v%2").arg(QString::fromStdString(info[0]), QString::fromStdString(info[1]));
    // The model's caption carries the mark exactly while the service mode is on.
    if (m_about.Frame.caption() != m_about.AboutTitle()) title += tr(" (SERVICE mode)");
    return title;
}

QPixmap FormAbout::drawLogo(const QSize& size) {
    // Drawn at the label's size, 321 by 177.
    QPixmap pixmap(size);
    const qreal w = size.width();
    const qreal h = size.height();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(28, 86, 160));
    sky.setColorAt(0.7, QColor(120, 180, 230));
    sky.setColorAt(1.0, QColor(214, 234, 248));
    p.fillRect(QRectF(0, 0, w, h), sky);

    // The sun, with its rays, high on the left.
    const QPointF sun(w * 0.27, h * 0.36);
    // The sun's radius is 15% of the height, about 26.6 px when h = 177; the rays run from 1.35r
    // to 1.9r.
    const qreal r = h * 0.15;
    p.setPen(QPen(QColor(255, 214, 64), 3, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30 degrees apart.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0);
        p.drawLine(sun + QPointF(qCos(a), qSin(a)) * (r * 1.35),
                   sun + QPointF(qCos(a), qSin(a)) * (r * 1.9));
    }
    QRadialGradient disc(sun, r);
    disc.setColorAt(0.0, QColor(255, 250, 200));
    disc.setColorAt(1.0, QColor(255, 190, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(disc);
    p.drawEllipse(sun, r, r);

    // The sensor: a glass dome on a grey housing, standing on the horizon.
    const qreal ground = h * 0.80;
    p.setBrush(QColor(70, 110, 60));
    p.drawRect(QRectF(0, ground, w, h - ground));
    // The housing is 22% of the width and 16% of the height, and stands on the ground line at 80%
    // of the height.
    const QRectF body(w * 0.62, ground - h * 0.16, w * 0.22, h * 0.16);
    p.setBrush(QColor(90, 96, 104));
    p.drawRoundedRect(body, 4, 4);
    // The ellipse is centred on the housing's top edge; only its upper half is drawn (from 180
    // degrees, sweeping -180 degrees over the top), so the dome sits on the housing.
    const QRectF dome(body.center().x() - body.width() * 0.32, body.top() - body.width() * 0.3,
                      body.width() * 0.64, body.width() * 0.6);
    QRadialGradient glass(dome.center() - QPointF(dome.width() * 0.15, dome.height() * 0.2),
                          dome.width() * 0.6);
    glass.setColorAt(0.0, QColor(255, 255, 255, 230));
    glass.setColorAt(1.0, QColor(150, 200, 240, 200));
    p.setBrush(glass);
    QPainterPath half;
    half.moveTo(dome.left(), dome.center().y());
    half.arcTo(dome, 180, -180);
    half.closeSubpath();
    p.drawPath(half);
    p.setBrush(QColor(60, 64, 70));
    // A 6 px post runs from 2 px above the ground line to the bottom.
    p.drawRect(QRectF(body.center().x() - 3, ground - 2, 6, h - ground));

    // The maker's name across the bottom.
    QFont font("DejaVu Sans", 1, QFont::Bold);
    // The point size given above is replaced by a pixel size of 17% of the height, so 30 px when h
    // = 177.
    font.setPixelSize(int(h * 0.17));
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(0, ground, w, h - ground), Qt::AlignCenter, "Quorlex");
    // Ends painting before the pixmap is returned.
    p.end();
    return pixmap;
}

}  // namespace dz::service
