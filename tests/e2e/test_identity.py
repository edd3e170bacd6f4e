#!/usr/bin/env python3
"""What the desktop reads off the game's window: its name in the task bar and
window lists, its icon, and the class that ties it to its menu entry."""

import re

import harness
from harness import MAIN_TITLE

DESKTOP_CLASS = "talvor4"  # StartupWMClass of the menu entry
ICON_SIZES = {16, 32, 48, 64}  # the larger ones come with the menu entry


class DesktopIdentity(harness.GameTestCase):

    def test_name_icon_and_class(self):
        self.launch()
        main = self.wait_main_window()
        props = self.x("xprop", "-id", main.id, "_NET_WM_NAME", "WM_CLASS")
        self.assertIn(f'_NET_WM_NAME(UTF8_STRING) = "{MAIN_TITLE}"', props)
        self.assertRegex(props, rf'WM_CLASS\(STRING\) = "{DESKTOP_CLASS}", "\w+"')

        # The icon property holds, for each size, its width and height, then the pixels.
        icon = [int(v) for v in re.findall(r"\d+", self.x("xprop", "-id", main.id, "-notype", "_NET_WM_ICON")
                                           .partition("=")[2])]
        sizes = set()
        while icon:
            width, height = icon[0], icon[1]
            self.assertEqual(width, height)
            sizes.add(width)
            icon = icon[2 + width * height:]
        # Qt picks some of the sizes drawn for the menu entry; none is made up.
        self.assertTrue(sizes, "no icon")
        self.assertLessEqual(sizes, ICON_SIZES)


if __name__ == "__main__":
    harness.main()
