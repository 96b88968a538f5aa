#pragma once

namespace tf {

class GameObject;

/// The menu's canvas: the title "Main", the home menu "Minor", and a tab bar with its pages for each of the
/// home menu's buttons. Bars and pages are direct children, found as "Canvas/JoinMinor" or "Canvas/Host".
void buildMenuCanvas(GameObject& canvas);

} // namespace tf
