#pragma once
// The keyboard's lock indicators as the X server reports them. Off on any
// other window system (the offscreen platform, Wayland without XWayland).

bool IsCapsLockOn();
