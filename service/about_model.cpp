#include "service/about_model.h"

#include "model/form_main_model.h"
#include "numbers/translation_mark.h"

namespace dz::service {

AboutModel::AboutModel(device::FormMainModel& model) : m_model(model) {
    m_model.ServiceMode = false;
    m_aboutTitle = "About " + m_model.ProductName + " v" + m_model.ProductVersion;
    Frame.setCaption(m_aboutTitle);
    m_memoInfo = {m_model.ProductName, m_model.ProductVersion, DZ_TRANSLATE_NOOP("Window", "Quorlex configuration utility")};
}

void AboutModel::FormShow() {
    Frame.setCaption(m_model.ServiceMode ? m_aboutTitle + std::string(kServiceSuffix)
                                         : m_aboutTitle);
}

bool AboutModel::FormKeyUp(const KeyRelease& key, bool windowActive) {
    // A held S repeats its release; only the real release counts, or holding the chord would
    // flip the mode back and forth.
    const bool chord = key.letter == kServiceChordLetter && key.ctrl && key.shift && !key.alt &&
                       !key.meta && !key.autoRepeat;
    if (!chord || !windowActive) return false;
    m_model.ServiceMode = !m_model.ServiceMode;
    FormShow();
    return true;
}

}  // namespace dz::service
