/*
 * Writes two independent logs into on-screen text. `DebugCanvas` works through static calls that
 * reach the one instance registered in `onCreate`; before that, lines go to the engine log alone.
 * `CustomDebugLog` keeps its own buffer and rewrites the whole text for each line.
 */
#include "ui/devtools/DebugLogs.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace vexa {

VEXA_COMPONENT(DebugCanvas, textField);
VEXA_COMPONENT(CustomDebugLog);

void DebugCanvas::onCreate() {
    if (instance_) return object().destroy();
    instance_ = this;
    world().keepAcrossScenes(object());
    if (textField) textField->object().setActive(true);
}

void DebugCanvas::Log(const std::string& text) {
    if (!debug) return;
    log::debug("{}", text);
    if (instance_ && instance_->textField) instance_->append(text);
}

void DebugCanvas::append(const std::string& text) {
    std::string& shown = textField->text;
    // A count of zero forces a new line after `ClearText`, which leaves `last_` as it was.
    if (repeats_ == 0 || text != last_) {
        shown += "\n-> " + text;
        last_ = text;
        repeats_ = 1;
        return;
    }
    // Three equal lines show "-> a", then "-> a (2)", then "-> a (3)". The first has no suffix to
    // remove.
    if (repeats_ > 1) shown.erase(shown.rfind(" ("));
    shown += fmt::format(" ({})", ++repeats_);
}

void DebugCanvas::ClearText() {
    if (!instance_ || !instance_->textField) return;
    instance_->textField->text.clear();
    instance_->repeats_ = 0;
}

void CustomDebugLog::onCreate() {
    world().keepAcrossScenes(object());
    text_ = world().findWithTag<Text>("DebugLog");
}

void CustomDebugLog::AppendBuilder(std::string_view name, std::string_view value) {
    lines_ += fmt::format(" {}) {}  {}\n", ++count_, name, value);
    if (text_) text_->text = lines_;
}

}  // namespace vexa
