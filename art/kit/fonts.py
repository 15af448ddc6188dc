"""Finds fonts in the standard places, without Blender."""
import os
import subprocess

FONT_DIRS = ('/usr/share/fonts', '/usr/local/share/fonts', os.path.expanduser('~/.local/share/fonts'))


def find_font(file_name, pattern=None):
    """The path of `file_name`, asking fontconfig for `pattern` first, then walking the font folders."""
    if pattern:
        try:
            found = subprocess.run(['fc-match', '-f', '%{file}', pattern], capture_output=True,
                                   text=True, check=False).stdout
            if os.path.basename(found) == file_name:
                return found
        except FileNotFoundError:
            pass
    for root in FONT_DIRS:
        for folder, _, files in os.walk(root):
            if file_name in files:
                return os.path.join(folder, file_name)
    raise FileNotFoundError(f'font {file_name} is not installed')
