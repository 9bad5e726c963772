-- The members the card centre finds by card number for the ticket window
-- (findPersonWithCardByCardNo): the member's name and mobile, and the
-- card's own number, which may differ from the text searched.
CREATE TABLE IF NOT EXISTS ticket_member (
  id INTEGER PRIMARY KEY,
  search_no VARCHAR(255),
  card_no VARCHAR(255),
  name VARCHAR(255),
  mobile VARCHAR(255)
);
