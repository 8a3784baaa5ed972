"""A reader of the Hershey fonts' .jhf files (Debian's hershey-fonts-data)."""


def read_hershey(path):
    """The glyphs of a .jhf file in order: each a list of runs of (x, y) Hershey points."""
    text = "".join(path.read_text(encoding="ascii").splitlines())
    glyphs = []
    at = 0
    while at < len(text):
        count = int(text[at + 5:at + 8])
        body = text[at + 8:at + 8 + 2 * count]
        at += 8 + 2 * count
        runs, run = [], []
        for k in range(2, len(body), 2):
            pair = body[k:k + 2]
            if pair == " R":
                if run:
                    runs.append(run)
                run = []
            else:
                run.append((ord(pair[0]) - ord("R"), ord(pair[1]) - ord("R")))
        if run:
            runs.append(run)
        glyphs.append(runs)
    return glyphs
