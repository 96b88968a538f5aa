#pragma once

#include "engine/scene/component.h"

#include <string>

namespace tf {

class InputField;
class Text;

/// The host page: this device's addresses, the server's settings, and the button that opens the party.
class HostServer final : public Component {
public:
    Ref<Text> buttonText;
    Ref<Text> portText;
    Ref<Text> localIP;
    Ref<Text> publicIP;
    /// Kept in step with the port and the health, which joins and levels change too.
    Ref<InputField> portField;
    Ref<InputField> healthField;

    void StartServer();
    void EditPort(const std::string& port);
    void EditHealth(const std::string& health);
    void EditName(const std::string& name);
    void ShowError(const std::string& msg);

private:
    void start() override;
    void update(float dt) override;
    Routine showPublicAddress();

    std::string localAddress_;
};

/// A line that shows this device's public address, once it is known.
class IPShow final : public Component {
public:
    Ref<Text> inputField;

private:
    void start() override;
};

/// Lets only the first object tagged "settings" live.
class KeepInstanceSettings final : public Component {
private:
    void awake() override;
};

} // namespace tf
