#include "tests/support/plugin_session.h"

#include "editor/forms.h"
#include "editor/monitor_hook.h"
#include "platform/automation/class_registry.h"
#include "platform/netdb/sim/device_simulator.h"
#include "platform/registry/registry.h"
#include "plugin/api/qbx_plugin_api.h"
#include "plugin/startup.h"
#include "tests/support/fresh_toolkit.h"
#include "text/apply_language.h"
#include "transfer/forms.h"

namespace test_support {

PlugInSession::PlugInSession(const std::string& language)
    : loop((reset(), platform::EventLoop::instance())) {
    setLanguage(language);
    // The main window hosts the log control of the device controls library by identifier.
    automation::registerInprocServer("WcxDevCtrs.ArvLog", WCXDEVCTRS_LIBRARY);
}

PlugInSession::~PlugInSession() {
    director.reset();
    sim.reset();
    reset();
}

void PlugInSession::reset() {
    editor::resetForms();
    transfer::resetForms();
    plugin::state().reset();
    editor::setMonitorAn(nullptr);
    plugin::connectMainWindow();
    // Unloaded windows are destroyed from the loop; let that happen while the toolkit lives.
    destroyRetiredForms();
    freshToolkit();
}

void PlugInSession::setLanguage(const std::string& language) {
    platform::Registry::instance().setString(platform::Hive::Machine, text::kPlugInKey, "Language",
                                             language);
}

std::shared_ptr<netdb::AppDevice> PlugInSession::addDevice(const std::string& name, int variant) {
    return home.addVariantDevice("Demo", "Floor 1", name, variant);
}

void PlugInSession::startSimulator() {
    // The plug-in's own service (the main window's wcxOS) is the one whose accesses go to the
    // devices; it is open once a director opened the network.
    sim = netdb::sim::DeviceSimulator::start(main().wcxOS(), loop);
}

void PlugInSession::openDevice(const std::string& name) {
    if (!director) director = std::make_unique<plugin::QBXPlugInAPI>();
    director->setNetworkName("Demo");
    director->SendCommand(13, 7, "Demo/Floor 1/" + name);
}

editor::fMain& PlugInSession::main() {
    auto& form = editor::mainForm();
    form.load();
    return form;
}

}  // namespace test_support
