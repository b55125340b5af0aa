// Input: mouse, keys, window-library messages, timers, in-place editors, menus, clipboard.
#pragma once
