"""Where the grid is on a screenshot of a main window."""


def canvas_top(screen):
    """The first row of the main window's client area: just below the line
    that ends the menu bar, found at the right edge of the screen."""
    for y in range(screen.height):
        if screen.at(screen.width - 10, y) == (172, 172, 172):
            return y + 1
    return None


def find_grid(screen, top, cols, rows):
    """The grid's left, top and cell size on the screen, from its white
    cells below `top`: the first and last columns and rows that hold white.
    None while there is no white on the screen."""
    white = lambda p: p == (255, 255, 255)
    xs, ys = [], []
    for y in range(top, screen.height, 2):
        for x in range(0, screen.width, 2):
            if white(screen.at(x, y)):
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    width = max(xs) - min(xs)
    height = max(ys) - min(ys)
    size = round(max(width / cols, height / rows))
    return min(xs) - 2, min(ys) - 2, size
