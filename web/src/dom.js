// SPDX-License-Identifier: MIT
// The page's way of making elements. What a user types is data: it reaches the
// page only through .value and .textContent, never as markup.

// An element with its properties (`text` is its textContent; ARIA names, role
// and names the element has no property for are set as attributes) and children.
export function element(tag, properties, children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(properties || {})) {
    if (name === 'text') node.textContent = value;
    else if (name.startsWith('aria-') || name === 'role' || !(name in node)) node.setAttribute(name, value);
    else node[name] = value;
  }
  for (const child of children || []) node.append(child);
  return node;
}

// Can the focus go back to `node`: still on the page, shown, not inert.
export function focusable(node) {
  return node instanceof HTMLElement && node.isConnected && !node.closest('[hidden]') &&
    !node.closest('[inert]') && node.getClientRects().length > 0;
}
