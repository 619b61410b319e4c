#include "control/donation_address.h"
#include "engine/game.h"

namespace {

std::string replaceFirst(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string donation::address() {
    return "https://" + paymentHost + "/xclick/business=" + replaceFirst(recipient, "@", "%40") +
           "&undefined_quantity=1&return=" + replaceFirst(returnPage, ":", "%3A");
}

// Whether a browser opened is not the game's concern.
void Game::donateClicked() { p.openAddress(donation::address()); }

// Play goes on and the focus stays where it is.
void Game::instructionsClicked() { w.setVisible(Control::rulesPicture, !w.isVisible(Control::rulesPicture)); }
