#include "menu/SettingsScript.h"

#include <algorithm>

#include "core/LongLivedController.h"
#include "platform/engine/Engine.h"
#include "platform/registry/Registry.h"
#include "ui/MusicManagerScript.h"
#include "ui/SoundManagerScript.h"

void SettingsScript::Awake() {
    KeepFirstCopy(instance, *this, CopyRemoval::AtOnce);
}

void SettingsScript::Start() {
    engine::SavedState& prefs = engine::prefs();
    engine::ui::Slider* sound = SliderOf(soundSlider);
    engine::ui::Slider* music = SliderOf(musicSlider);
    if (prefs.GetInt("FirstTime1") != 0) {
        if (sound) sound->SetValue(prefs.GetFloat("Sound"));
        if (music) music->SetValue(prefs.GetFloat("Music"));
    } else {
        // A fresh install takes the sliders' own starting values.
        if (sound) prefs.SetFloat("Sound", sound->value());
        if (music) prefs.SetFloat("Music", music->value());
        prefs.SetInt("FirstTime1", 1);
        prefs.Save();
    }
    engine::device().keepScreenAwake = true;
}

void SettingsScript::SoundSlider(float fillValue) {
    const float volume = std::clamp(fillValue, 0.0f, 1.0f);
    engine::prefs().SetFloat("Sound", volume);
    engine::prefs().Save();
    if (auto sound = SoundManagerScript::instance; sound && sound->audioMgr)
        sound->audioMgr->volume = volume;
    if (auto* slider = SliderOf(soundSlider)) slider->SetValueWithoutNotify(volume);
}

void SettingsScript::MusicSlider(float currentValue) {
    const float volume = std::clamp(currentValue, 0.0f, 1.0f);
    engine::prefs().SetFloat("Music", volume);
    engine::prefs().Save();
    if (auto music = MusicManagerScript::instance; music && music->audioMgr)
        music->audioMgr->volume = volume;
    if (auto* slider = SliderOf(musicSlider)) slider->SetValueWithoutNotify(volume);
}

engine::ui::Slider* SettingsScript::SliderOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::ui::Slider>() : nullptr;
}

SAVANNA_REGISTER(SettingsScript) {
    r.Instance([] { return SettingsScript::instance.Get(); })
        .SAVANNA_OP(SoundSlider)
        .SAVANNA_OP(MusicSlider);
}
