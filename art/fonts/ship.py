"""Ships the screens' typeface with its licence: Quicksand Bold, a heavy rounded face under the SIL OFL.

    python3 -m fonts.ship RESOURCES      (from art/)
"""
import os
import re
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from kit.fonts import find_font  # noqa: E402

FONT = 'Quicksand-Bold.ttf'
PATTERN = 'Quicksand:bold'
LICENCE = 'Quicksand-OFL.txt'
# Debian keeps each package's licence in a machine-readable copyright file beside its docs.
COPYRIGHT = '/usr/share/doc/fonts-quicksand/copyright'


def licence_text(copyright_file):
    """The notice and licence of the font files, out of the Debian copyright format."""
    with open(copyright_file, encoding='utf-8') as f:
        stanzas = f.read().split('\n\n')
    fonts = next(s for s in stanzas if s.startswith('Files: *'))
    owner = re.search(r'^Copyright: (.*)$', fonts, re.M).group(1)
    body = fonts.split('\nLicense: ', 1)[1].split('\n', 1)[1]
    lines = [line[1:] if line.startswith(' ') else line for line in body.splitlines()]
    lines = ['' if line == '.' else line for line in lines]
    return f'Copyright {owner}\n\nThis Font Software is licensed under the SIL Open Font License, ' \
           f'Version 1.1.\n\n' + '\n'.join(lines).strip() + '\n'


def main(resources):
    folder = os.path.join(resources, 'Fonts')
    os.makedirs(folder, exist_ok=True)
    shutil.copyfile(find_font(FONT, PATTERN), os.path.join(folder, FONT))
    with open(os.path.join(folder, LICENCE), 'w', encoding='utf-8') as f:
        f.write(licence_text(COPYRIGHT))


if __name__ == '__main__':
    main(sys.argv[1])
