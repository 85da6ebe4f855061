/*
 * Runs a two-step choice: Idle ignores samples, ZoomStart and SectionStart store the sample and
 * wait for the matching end, and ZoomEnd narrows and applies the zoom.
 */
#include "views/sample_confirm.h"

namespace vx {

bool ConfirmChoiceSample(std::int32_t sample, const CurveSource& source, const ViewRange& range,
                         Interaction& interaction, std::int32_t& choice_start, Repaint& repaint,
                         const std::function<void(const ViewRange&)>& zoom_to) {
    switch (interaction) {
        case Interaction::ZoomStart:
        case Interaction::SectionStart:
            choice_start = sample;
            interaction = interaction == Interaction::ZoomStart ? Interaction::ZoomEnd
                                                                : Interaction::SectionEnd;
            repaint = Repaint::Overlay;
            return false;
        case Interaction::ZoomEnd: {
            // Narrows a copy, so the caller's range changes only through zoom_to.
            ViewRange r = range;
            ZoomToSelection(source, choice_start, sample, r);
            interaction = Interaction::Idle;
            zoom_to(r);
            repaint = Repaint::Scene;
            return false;
        }
        // The state stays SectionEnd and choice_start is kept for the caller to finish the
        // section.
        case Interaction::SectionEnd:
            repaint = Repaint::Scene;
            return true;
        case Interaction::Idle:
            return false;
    }
    return false;
}

}  // namespace vx
