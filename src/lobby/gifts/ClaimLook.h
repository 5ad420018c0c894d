#pragma once

class Image;
class Node;

// How a card tells that its reward is waiting, or gone.
namespace ClaimLook {

struct Flash {
    float alpha;
    float scale;
};

// The mask brightens and the card swells, to and fro without end.
void StartFlash(Image& mask, Node& card, Flash peak);
void StopFlash(Image& mask, Node& card);

// Every graphic of the card turns grey, or white again, and keeps its alpha.
void SetGrey(const Node& card, bool isGrey);

}  // namespace ClaimLook
