#!/usr/bin/env bash
# Fails on French texts set the English way: French puts a no-break space (U+00A0, or the narrow
# U+202F; &nbsp; in the help) before : ; ! ? and inside « », so that a line never starts with the
# sign or a lone quotation mark. Checks every French text the program ships: the catalogues
# (translations/*_fr*.ts), the help (resources/Help_fr*.hlp), and the French lines of the desktop
# entry, the AppStream metadata and the MIME type (resources/*.desktop, resources/*.xml).
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'EOF'
import glob, html, re, sys

NBSP = '\u00a0\u202f'
RULES = [
    (re.compile(r'[ \t\r\n]+[:;!?]'), 'ordinary space before the sign'),
    # A sign straight after a word, then a space or the end: the space is missing. Leaves
    # "http://", "12:30", ";;" and "<?>" alone.
    (re.compile(r'[\w)\]»%][:;!?](?=[\s)\]]|$)'), 'no space before the sign'),
    (re.compile('«(?![' + NBSP + '])'), '« without a no-break space after it'),
    (re.compile('(?<![' + NBSP + '])»'), '» without a no-break space before it'),
]
faults = []

def check(where, text):
    for pattern, what in RULES:
        for m in pattern.finditer(text):
            start = max(0, m.start() - 25)
            faults.append(f'{where}: {what}: ...{text[start:m.end() + 15]!r}')

def line_of(source, offset):
    return source.count('\n', 0, offset) + 1

for path in sorted(glob.glob('translations/*_fr*.ts')):
    source = open(path, encoding='utf-8').read()
    for m in re.finditer(r'<(translation|numerusform)[^>]*>(.*?)</\1>', source, re.S):
        check(f'{path}:{line_of(source, m.start())}', html.unescape(m.group(2)))

for path in sorted(glob.glob('resources/Help_fr*.hlp')):
    source = open(path, encoding='utf-8').read()
    # Tags go (no tag spans lines, so the lines stay the file's), entities become characters.
    text = html.unescape(re.sub(r'<[^>]*>', '', source))
    for pattern, what in RULES:
        for m in pattern.finditer(text):
            faults.append(f'{path}:{line_of(text, m.start())}: {what}: {text[max(0, m.start() - 25):m.end() + 15]!r}')

for path in sorted(glob.glob('resources/*.desktop')):
    for number, line in enumerate(open(path, encoding='utf-8'), 1):
        m = re.match(r'([^=\[]+)\[fr[^\]]*\]=(.*)', line)
        if m and m.group(1) != 'Keywords':  # a list, ';' between its words
            check(f'{path}:{number}', m.group(2))

for path in sorted(glob.glob('resources/*.xml')):
    source = open(path, encoding='utf-8').read()
    for m in re.finditer(r'<(\w+)[^>]*xml:lang="fr[^"]*"[^>]*>(.*?)</\1>', source, re.S):
        check(f'{path}:{line_of(source, m.start())}', html.unescape(re.sub(r'<[^>]*>', '', m.group(2))))

if faults:
    print('\n'.join(faults))
    print(f'{len(faults)} French texts without their no-break space (U+00A0 or U+202F, &nbsp; in the help).',
          file=sys.stderr)
    sys.exit(1)
print('French typography: every : ; ! ? and « » has its no-break space.')
EOF
