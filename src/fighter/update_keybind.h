#pragma once

#include "engine/scene/signal.h"
#include "engine/ui/selectable.h"
#include "fighter/key_bindings.h"

namespace tf {

class Text;

/// A field of the key page. Once it is selected, the next key becomes its binding; Escape, or a press
/// elsewhere, leaves the binding as it is. A key that another binding has is swapped with it, and a key that
/// chooses a weapon slot is refused: either way `note` says what happened.
class UpdateKeybind final : public Selectable {
public:
    /// Shows the key. What it reads at the start tells which binding the field edits.
    Ref<Text> text;
    /// Shown in its place while the field waits for a key.
    Ref<GameObject> placeHolder;
    /// The page's line for the player.
    Ref<Text> note;
    Signal<> onSelect;

    void WrapperA() { run(UpdateA()); }
    void WrapperD() { run(UpdateD()); }
    void WrapperS() { run(UpdateS()); }
    void WrapperSpace() { run(UpdateSpace()); }
    void WrapperR() { run(UpdateR()); }
    void WrapperI() { run(UpdateI()); }
    void WrapperF() { run(UpdateF()); }
    /// Leaves no field selected.
    void Clear();

    bool takesKeys() const override { return true; }
    void onSelected() override { onSelect.emit(); }
    void onDeselected() override { setUpdating(false); }

private:
    void start() override;
    void update(float dt) override;

    Routine UpdateA() { return rebind(keyBindings::left); }
    Routine UpdateD() { return rebind(keyBindings::right); }
    Routine UpdateS() { return rebind(keyBindings::crouch); }
    Routine UpdateSpace() { return rebind(keyBindings::jump); }
    Routine UpdateR() { return rebind(keyBindings::reload); }
    Routine UpdateI() { return rebind(keyBindings::inventory); }
    Routine UpdateF() { return rebind(keyBindings::pickUp); }
    Routine rebind(KeyBinding binding);
    /// Gives `other` the key that this binding leaves.
    void swap(const KeyBinding& binding, const KeyBinding& other, Key left);
    void show(const KeyBinding& binding, Key key) const;
    void setUpdating(bool waiting);

    Key keycode = Key::None;
    bool updating = false;
    /// The field's binding, once it has found it.
    Key SyncData::*binding_ = nullptr;
};

/// Names the key of a binding.
class KeyCaption : public Component {
public:
    explicit KeyCaption(KeyBinding binding) : binding_(binding) {}

    Ref<Text> text;

private:
    void update(float dt) override;

    KeyBinding binding_;
    Key shown_ = Key::None;
};

/// Names the reload key.
class RKey final : public KeyCaption {
public:
    RKey() : KeyCaption(keyBindings::reload) {}
};

} // namespace tf
